/*
 * Checks the milestones on bare records, without a scene. checkMilestoneLists() puts the lists of
 * goals in order, recountMilestones() derives statistics from what the player has, and
 * claimMilestone() compares a statistic with its row's current goal, pays and raises the goal.
 */
#include "training/rules/Milestones.h"

#include "catalogue/Catalogue.h"
#include "support/Testing.h"

namespace kinetra {
namespace {

struct Milestones : testing::Test {
    // A new record goes through the check first, so the tests begin with lists that fit the
    // milestones.
    Milestones() { checkMilestoneLists(record); }

    LevelData record;
};

TEST_F(Milestones, EachKindOfGoalRisesAndThenCloses)
{
    struct Case {
        int row;
        float LevelData::*statistic;
        QList<std::pair<float, int>> claims;
    };
    // Rows 0 and 16 pay titles, so their rewards are title IDs; rows 3 and 15 pay gems.
    const QList<Case> cases{
        {0, &LevelData::totalEnemiesKilled, {{250, 1}, {750, 3}, {2250, 9}}},
        {3,
         &LevelData::coinsSpent,
         {{5e4, 30}, {1e5, 90}, {2e5, 270}, {4e5, 810}, {8e5, 2430}, {1.6e6, 7290}}},
        {15, &LevelData::SummonsOwned, {{3, 40}, {6, 50}}},
        {16, &LevelData::StrengthPoints, {{20, 50}, {40, 60}}},
    };
    for (const auto& [row, statistic, claims] : cases) {
        SCOPED_TRACE(row);
        for (const auto& [target, reward] : claims) {
            // After the first claim this also proves that the goal has risen: 749 kills no longer
            // earn what 250 did.
            record.*statistic = target - 1;
            EXPECT_FALSE(claimMilestone(record, row));
            record.*statistic = target;
            EXPECT_EQ(claimMilestone(record, row).value_or(MilestoneReward()).value, reward);
        }
        record.*statistic = 1e9;
        EXPECT_FALSE(claimMilestone(record, row));
    }
    EXPECT_EQ(record.TitlesIDs, (QList{1, 3, 9, 50, 60}));
    // Row 3 pays 30 + 90 + 270 + 810 + 2430 + 7290 = 10920, and row 15 adds 40 + 50.
    EXPECT_EQ(record.Gems, 10'920 + 90);
}

TEST_F(Milestones, EveryTitleOnOfferExistsAndIsNeverOwnedTwice)
{
    // Title 1 is also the reward for 250 kills, so claiming that must not add it again.
    record.TitlesIDs = {1};
    record.Money = 5'000'000;
    record.Streak = record.Strength = record.Stamina = record.Sense = record.Intelligence = record.Agility =
        300;
    record.totalEnemiesKilled = record.dungeonsEntered = 3000;
    record.ItemsIDs.fill(20, 200);
    recountMilestones(record);
    for (int row = 0; row < milestoneCount; ++row) {
        // Ends only because a row refuses once its last goal is claimed.
        while (claimMilestone(record, row)) {
        }
    }

    EXPECT_EQ(record.TitlesIDs.size(), 26);
    for (const int id : std::as_const(record.TitlesIDs))
        EXPECT_TRUE(shippedCatalogue().titleDatabase.GetItemReference(id)) << id;
}

TEST_F(Milestones, TheRecountFollowsPossessionsButKeepsTheHighestMarks)
{
    record.ItemsIDs = {5, 20, 20, 138};
    record.EquippedItemsIDs = {20};
    record.ERankItemsOwned = 9;
    record.Strength = record.Stamina = record.Sense = record.Intelligence = 20;
    record.Agility = 19;
    record.MaxCoins = 1000;
    record.Streak = 29;
    recountMilestones(record);

    EXPECT_EQ(record.SRankItemsOwned, 1);
    // The stale 9 is replaced: both copies of item 20 in the bag count, and so does the equipped
    // one.
    EXPECT_EQ(record.ERankItemsOwned, 3);
    EXPECT_EQ(record.TotalItems, 5);
    EXPECT_EQ(milestoneState(record, 5).text, "OWN A TOTAL OF 500000 COINS [1000/500000]");
    // 29 of 30 days is 96.7 percent, cut down to 96.
    EXPECT_EQ(milestoneState(record, 6).completion, 96);
    // A stat counts only when it reaches 20: four do, giving 80, and Agility's 19 adds nothing.
    EXPECT_EQ(milestoneState(record, 21).text, "HAVE 20 POINTS IN EACH STAT [80/100]");
}

TEST_F(Milestones, OnlyABrokenListOfEscalationsCostsTheTitles)
{
    record.TitlesIDs = {1};
    record.Title = "Pest Control";
    record.titleType = "SpecialDamage";
    record.titleMultiplyer = 1.1F;
    const LevelData sound = record;

    record.RewardValue.removeLast();
    record.RewardType.clear();
    checkMilestoneLists(record);
    // Damaged reward lists are rebuilt in full, and the title and its bonus stay.
    EXPECT_TRUE(record == sound);

    record.ChallengeIncrementations << 0;
    checkMilestoneLists(record);
    EXPECT_TRUE(record.TitlesIDs.isEmpty());
    EXPECT_EQ(record.Title, "None");
    EXPECT_EQ(record.titleType, "");
}

} // namespace
} // namespace kinetra
