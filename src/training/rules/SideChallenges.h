#pragma once

#include "catalogue/Challenges.h"
#include "core/Random.h"
#include "record/LevelData.h"

#include <QDate>

#include <optional>
#include <span>

namespace kinetra {

inline constexpr int sideChallengeCount = 4;

/// What the fourth side challenge of a day pays on top.
struct AllFourReward {
    static constexpr int experience = 550;
    static constexpr int coins = 250;
    static constexpr int gems = 10;
};

/// Draws four new challenges when the weekday has changed. The pool holds at least four.
void drawSideChallenges(LevelData& record, std::span<const SideChallenge> pool, QDate today, Random& random);

bool isSideChallengeDone(const LevelData& record, int row);

struct SideChallengeReward {
    /// The challenge's own experience, before the rebirth bonus.
    int experience = 0;
    /// The `AllFourReward` has been paid as well.
    bool allFour = false;
};

/// Marks the row as done and pays it. None for a row, counted from 0, that does not exist or is already done.
std::optional<SideChallengeReward> reportSideChallenge(LevelData& record, std::span<const SideChallenge> pool,
                                                       int row);

} // namespace kinetra
