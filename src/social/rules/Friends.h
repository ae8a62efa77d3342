#pragma once

#include "core/Result.h"
#include "record/LevelData.h"

namespace kinetra {

/// Counts a request that the server has taken, for the milestones.
void countFriendRequest(LevelData& record);

bool canStake(const LevelData& record, int coins);

enum class ChallengeRefusal { TooFewCoins, NoExercise };

/// Whether a challenge may be sent. The exercise is 0 while none is chosen.
Result<Done, ChallengeRefusal> checkChallenge(const LevelData& record, int coins, int exercise);

} // namespace kinetra
