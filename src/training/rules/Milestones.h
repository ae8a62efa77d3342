#pragma once

#include "record/LevelData.h"

#include <optional>

namespace kinetra {

inline constexpr int milestoneCount = 23;

struct MilestoneReward {
    bool isTitle = false;
    /// The gems, or the id of the title.
    int value = 0;

    bool operator==(const MilestoneReward&) const = default;
};

/// Where one lifetime goal stands.
struct MilestoneState {
    /// "KILL 250 ENEMIES [12/250]"
    QString text;
    /// From 0 to 100.
    int completion = 0;
    MilestoneReward reward;
    /// Its last reward has been paid.
    bool closed = false;

    bool isClaimable() const { return completion == 100 && !closed; }
};

/// Starts anew each of the record's five lists that lacks an entry for each goal. The other rules rely on it.
/// A record from before the milestones also loses its titles, which must now be earned here.
void checkMilestoneLists(LevelData& record);

/// Brings up to date the statistics that follow from the record, and that no feature counts.
void recountMilestones(LevelData& record);

/// As of the last recount.
MilestoneState milestoneState(const LevelData& record, int row);

/// Pays a goal that is reached, and then raises or closes it. None, and nothing changes, for any other.
std::optional<MilestoneReward> claimMilestone(LevelData& record, int row);

} // namespace kinetra
