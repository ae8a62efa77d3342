/*
 * Keeps lifetime goals, each described by a fixed row in `goals` and by the entry at the same
 * index in five lists of the record. checkMilestoneLists must run first, since the state and the
 * claim index those lists by row. recountMilestones then refreshes statistics, milestoneState
 * compares one with its current target, and claimMilestone pays and either raises the goal or
 * closes it. A claim does not recount, so it judges by the statistics as last stored.
 */
#include "training/rules/Milestones.h"

#include "catalogue/Item.h"
#include "catalogue/Possessions.h"
#include "core/Numbers.h"

namespace kinetra {
namespace {

/// How often a claim raises a goal before one closes it, and by how much.
struct Escalation {
    // A goal pays once more than this, because the claim after the last raise still pays and then
    // closes it.
    int times;
    float targetFactor;
    int rewardFactor;
    // Added after the reward has been multiplied by rewardFactor.
    int rewardStep;
};

// Dailies go from 30 through 60, 120, 240 and 480 to 960, while the gems triple each time from 60
// to 14,580.
constexpr Escalation sixClaims{5, 2, 3, 0};
// Enemies go from 250 to 750 and 2,250. A title's value is its id, so the same factor leads from
// title 1 to 3 and then 9.
constexpr Escalation threeClaims{2, 3, 3, 0};
// Strength goes from 20 to 40 points and from title 50 to 60; bosses go from 3 to 6 and from 40
// gems to 50.
constexpr Escalation twoClaims{1, 2, 1, 10};

constexpr MilestoneReward gems(int amount)
{
    return {false, amount};
}

constexpr MilestoneReward title(int id)
{
    return {true, id};
}

struct Goal {
    const char* text;
    float LevelData::*statistic;
    float firstTarget;
    MilestoneReward firstReward;
    Escalation escalation;
    /// The text names the target of each of this many parts.
    float parts = 1;
};

// The row order is part of the saved record, as its lists hold bare values by index. A different
// milestoneCount makes all five lists start anew at the next check, which also takes away the
// titles.
constexpr std::array<Goal, milestoneCount> goals{{
    {"KILL %1 ENEMIES", &LevelData::totalEnemiesKilled, 250, title(1), threeClaims},
    {"COMPLETE %1 DAILIES", &LevelData::dailiesCompleted, 30, gems(60), sixClaims},
    {"ENTER %1 DUNGEONS", &LevelData::dungeonsEntered, 20, title(2), threeClaims},
    {"SPEND %1 COINS", &LevelData::coinsSpent, 50'000, gems(30), sixClaims},
    {"SPEND %1 GEMS", &LevelData::gemsSpent, 5'000, gems(50), sixClaims},
    {"OWN A TOTAL OF %1 COINS", &LevelData::MaxCoins, 500'000, title(4), threeClaims},
    {"REACH A %1 DAY STREAK", &LevelData::MaxStreak, 30, title(5), threeClaims},
    {"OPEN %1 CHESTS", &LevelData::chestsOpened, 15, gems(40), sixClaims},
    {"SEND %1 FRIEND REQUESTS", &LevelData::friendRequestsSent, 10, gems(40), threeClaims},
    {"OWN %1 E-RANK ITEMS", &LevelData::ERankItemsOwned, 5, gems(30), sixClaims},
    {"OWN %1 D-RANK ITEMS", &LevelData::DRankItemsOwned, 5, gems(30), sixClaims},
    {"OWN %1 C-RANK ITEMS", &LevelData::CRankItemsOwned, 5, gems(30), sixClaims},
    {"OWN %1 B-RANK ITEMS", &LevelData::BRankItemsOwned, 5, gems(30), sixClaims},
    {"OWN %1 A-RANK ITEMS", &LevelData::ARankItemsOwned, 5, gems(30), sixClaims},
    {"OWN %1 S-RANK ITEMS", &LevelData::SRankItemsOwned, 5, gems(30), sixClaims},
    {"SUMMON %1 BOSSES", &LevelData::SummonsOwned, 3, gems(40), twoClaims},
    {"PUT %1 POINTS IN STRENGTH", &LevelData::StrengthPoints, 20, title(50), twoClaims},
    {"PUT %1 POINTS IN STAMINA", &LevelData::StaminaPoints, 20, title(55), twoClaims},
    {"PUT %1 POINTS IN SENSE", &LevelData::SensePoints, 20, title(53), twoClaims},
    {"PUT %1 POINTS IN INTELLIGENCE", &LevelData::IntelligencePoints, 20, title(56), twoClaims},
    {"PUT %1 POINTS IN AGILITY", &LevelData::AgilityPoints, 20, title(54), twoClaims},
    {"HAVE %1 POINTS IN EACH STAT", &LevelData::TotalPoints, 100, title(57), twoClaims, 5},
    {"OWN A TOTAL OF %1 ITEMS", &LevelData::TotalItems, 100, title(51), twoClaims},
}};

/// Fills the list with each goal's first value unless it is whole. Says whether it had to.
template <class List, class FirstValue>
bool refill(List& list, FirstValue firstValue)
{
    // A list of any other length is thrown away and rebuilt, not extended, so its old progress is
    // lost.
    if (list.size() == milestoneCount)
        return false;
    list.clear();
    for (const Goal& goal : goals)
        list << firstValue(goal);
    return true;
}

void recountItems(LevelData& record)
{
    const std::array counters{&record.ERankItemsOwned, &record.DRankItemsOwned, &record.CRankItemsOwned,
                              &record.BRankItemsOwned, &record.ARankItemsOwned, &record.SRankItemsOwned};
    for (float* counter : counters)
        *counter = 0;
    // Both id lists count, and an id without a rank adds to none of the six counters.
    for (const int id : record.ItemsIDs + record.EquippedItemsIDs) {
        if (const auto rank = rankOfItemId(id))
            *counters.at(indexOf(*rank)) += 1;
    }
    record.TotalItems = asFloat(equipmentCount(record));
}

void recountAttributes(LevelData& record)
{
    record.TotalPoints = 0;
    const auto count = [&record](int attribute) {
        // An attribute adds in steps: 19 adds 0, 35 adds 20 and 50 adds 40. Five attributes of 20
        // make up the first target of 100, which the goal's text shows as 100 / 5 = 20.
        record.TotalPoints += asFloat(attribute >= 40 ? 40 : attribute >= 20 ? 20 : 0);
        return asFloat(attribute);
    };
    record.StrengthPoints = count(record.Strength);
    record.StaminaPoints = count(record.Stamina);
    record.SensePoints = count(record.Sense);
    record.IntelligencePoints = count(record.Intelligence);
    record.AgilityPoints = count(record.Agility);
}

} // namespace

void checkMilestoneLists(LevelData& record)
{
    const auto zero = [](const Goal&) { return 0; };
    refill(record.ClaimedMilestones, zero);
    refill(record.MilestoneRequirements, [](const Goal& goal) { return goal.firstTarget; });
    refill(record.RewardValue, [](const Goal& goal) { return goal.firstReward.value; });
    refill(record.RewardType, [](const Goal& goal) { return goal.firstReward.isTitle ? "Title" : "Gems"; });

    // This list alone decides about the titles; refilling one of the four above leaves them in
    // place.
    if (refill(record.ChallengeIncrementations, zero)) {
        record.TitlesIDs.clear();
        record.Title = "None";
        record.titleMultiplyer = 0;
        // Left in place, the title's effect would go on acting with that factor of 0.
        record.titleType.clear();
    }
}

void recountMilestones(LevelData& record)
{
    // These three are high-water marks: spending coins or losing the streak does not lower them.
    // The item and attribute counts below are rebuilt from the current record and can fall.
    record.MaxCoins = std::max(record.MaxCoins, asFloat(record.Money));
    record.MaxStreak = std::max(record.MaxStreak, asFloat(record.Streak));
    record.SummonsOwned = std::max(record.SummonsOwned, asFloat(saturated(record.SummonIDs.size())));
    recountItems(record);
    recountAttributes(record);
}

// The completion is cut to a whole number, so 249 of 250 gives 99 and cannot be claimed yet. A
// statistic past its target is held at 100.
MilestoneState milestoneState(const LevelData& record, int row)
{
    const Goal& goal = goals.at(row);
    const float reached = record.*goal.statistic;
    const float target = record.MilestoneRequirements[row];
    // The bracket is filled in as a string of its own, which keeps its %1 and %2 apart from the
    // placeholder in the goal's text.
    return {.text = QString(goal.text).arg(formatted(target / goal.parts)) +
                    QString(" [%1/%2]").arg(formatted(reached), formatted(target)),
            .completion = std::clamp(truncated(reached / target * 100), 0, 100),
            .reward = {record.RewardType[row] == "Title", record.RewardValue[row]},
            .closed = record.ClaimedMilestones[row] != 0};
}

std::optional<MilestoneReward> claimMilestone(LevelData& record, int row)
{
    const MilestoneState state = milestoneState(record, row);
    if (!state.isClaimable())
        return std::nullopt;

    // Keeps what is being paid now, as the list entry is rewritten below for the next claim.
    const MilestoneReward reward = state.reward;
    if (!reward.isTitle)
        addTo(record.Gems, reward.value);
    else if (!record.TitlesIDs.contains(reward.value))
        record.TitlesIDs << reward.value;

    const Escalation& escalation = goals[row].escalation;
    // One call pays one stage. With 1,000 enemies killed, the first claim pays at 250 and a second
    // at 750, and the goal then waits at 2,250.
    if (record.ChallengeIncrementations[row] < escalation.times) {
        ++record.ChallengeIncrementations[row];
        record.MilestoneRequirements[row] *= escalation.targetFactor;
        record.RewardValue[row] = product(reward.value, escalation.rewardFactor);
        addTo(record.RewardValue[row], escalation.rewardStep);
    } else {
        record.ClaimedMilestones[row] = 1;
    }
    return reward;
}

} // namespace kinetra
