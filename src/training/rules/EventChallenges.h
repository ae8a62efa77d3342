#pragma once

#include "catalogue/Challenges.h"
#include "record/EventCounters.h"

#include <QDate>

#include <span>

namespace kinetra {

/// The keys that each event challenge pays, by `EventChallengeIndex`.
inline constexpr std::array<int, eventChallengeCount> eventChallengeKeys{50, 30, 20, 30, 40};

/// Clears the counters and the claims when the day has changed.
void refreshEventChallenges(LevelData& record, QDate today);

bool canClaimEventChallenge(const LevelData& record, std::span<const EventChallenge> challenges, int index);

/// Pays the keys, if the challenge can be claimed.
void claimEventChallenge(LevelData& record, std::span<const EventChallenge> challenges, int index);

} // namespace kinetra
