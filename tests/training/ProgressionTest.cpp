/*
 * Checks how a hero's record grows: experience turned into levels, figures derived from
 * attributes, a rank that is paid for, and daily challenges. The rules are free functions that
 * change a LevelData in place, so a test fills a record, calls a rule and compares fields. The
 * level notice comes from a component instead, and runs in SceneFixture's scene, where pass()
 * moves time on. Dice and dates are handed in, which makes draws and day changes repeatable.
 */
#include "core/Numbers.h"
#include "support/SceneFixture.h"
#include "training/hero/ExperienceManager.h"
#include "training/rules/Assessment.h"
#include "training/rules/DerivedStats.h"
#include "training/rules/EventChallenges.h"
#include "training/rules/Experience.h"
#include "training/rules/SideChallenges.h"

namespace kinetra {
namespace {

TEST(Experience, TheFifthLevelPaysMore)
{
    // The bonus turns 700 into 770, and 1900 + 770 passes the 2000 needed by 670, which carries
    // over. Level 5 then needs 2500, 500 times its number.
    LevelData record;
    record.Level = 4;
    record.LevelXP = 2000;
    record.PlayerXP = 1900;
    record.RebirthXpBonus = 0.1F;
    grantExperience(record, 700);

    EXPECT_EQ(std::tuple(record.Level, record.PlayerXP, record.LevelXP), std::tuple(5, 670, 2500));
    EXPECT_EQ(std::tuple(record.maxHealth, record.maxMana, record.currentHealth), std::tuple(600, 350, 500));
    EXPECT_EQ(std::tuple(record.Points, record.SkillPoints, record.Gems), std::tuple(2, 2, 10));
    EXPECT_TRUE(record.LevelUpReward);
}

TEST(Experience, OneGrantCrossesManyLevelsAndTheLargestEnds)
{
    // Levels 1 to 10 need 500 × 55 = 27,500 together, exactly this grant, so nothing is left over
    // at level 11.
    LevelData record;
    grantExperience(record, 250 * 11 * 10);
    EXPECT_EQ(std::tuple(record.Level, record.PlayerXP, record.Gems), std::tuple(11, 0, 20));

    // The boosted amount stops at intMax instead of overflowing. Levels 11 to 2930 use up
    // 2,146,930,000 of it, and the remaining 553,647 is short of the 1,465,500 that level 2931
    // needs.
    record.RebirthXpBonus = 1e30F;
    grantExperience(record, intMax);
    EXPECT_EQ(record.Level, 2931);

    // As a float, 1 + 0.05F lies just below 1.05, so 100 points become 104.99999 and lose the
    // fraction.
    record.RebirthXpBonus = 0.05F;
    EXPECT_EQ(withRebirthBonus(record, 100), 104);
}

TEST(DerivedStats, OfANewHeroAndUnderTitles)
{
    LevelData record;
    record.DodgeChanceBonus = 0;
    const auto [speed, damage, defence, dodge, reduction, critical] = shownStats(record);
    EXPECT_EQ(std::tuple(speed, damage, defence, dodge, reduction, critical),
              std::tuple(2, 1, 0, 1.0F, 2, 6));

    record.Stamina = 10;
    record.DodgeChanceEquipmentBonus = 0.025F;
    record.titleMultiplyer = 1.5F;
    record.titleType = "SpecialSense";
    // The shown dodge is (1 + 2.5) × 1.5 = 5.25. The fight's 4 is not that figure cut to 5, so the
    // two functions can't stand in for each other.
    EXPECT_FLOAT_EQ(shownStats(record).dodge, 5.25F);
    EXPECT_EQ(fightStats(record).dodge, 4);
}

TEST(DerivedStats, StaminaItsNodeAndItsTitlesLowerTheCostOfASet)
{
    // The cost multiplies what each source leaves: 100 × 0.78 × 0.8 × 0.5 comes to 31 in the
    // fourth row. The shown figure adds 2 per point of stamina to what node and title take off
    // together, 22 + 60 = 82, so it can pass 100 while the cost stops at 0.
    const struct {
        int stamina;
        float node;
        float title;
        int cost;
        int shown;
    } cases[]{
        {10, 1, 1, 80, 20},       {10, 0.8F, 1, 64, 40},  {10, 1, 0.75F, 60, 45},
        {11, 0.8F, 0.5F, 31, 82}, {10, 1, 1.25F, 60, 45}, // The same title in an older save.
        {60, 0.8F, 0.5F, 0, 180},
    };
    for (const auto& [stamina, node, title, cost, shown] : cases) {
        LevelData record;
        record.Stamina = stamina;
        record.StaminaReduction = node;
        record.titleType = "SpecialStamina";
        record.titleMultiplyer = title;
        EXPECT_EQ(setCost(record, 100), cost);
        EXPECT_EQ(shownStats(record).staminaReduction, shown);
    }
}

TEST(Assessment, RanksByTheSumAndCostsItsPrice)
{
    const std::pair<int, const char*> cases[] = {{-5, "E-Rank"},    {92, "E-Rank"},  {93, "D-Rank"},
                                                 {182, "C-Rank"},   {272, "A-Rank"}, {273, "S-Rank"},
                                                 {intMax, "S-Rank"}};
    for (const auto& [sum, rank] : cases) {
        LevelData record;
        record.MaxPushups = sum;
        // Two counts of intMax would overflow an int when added, yet must still rank highest.
        record.MaxSquats = sum == intMax ? intMax : 0;
        EXPECT_TRUE(assessRank(record));
        EXPECT_EQ(record.Rank, rank) << sum;
        // The starting money covers one assessment, so the second is refused and leaves the
        // balance at 0.
        EXPECT_FALSE(assessRank(record));
        EXPECT_EQ(record.Money, 0);
    }
}

using LevelUpNotice = SceneFixture;

TEST_F(LevelUpNotice, ComesOnceForAGainAndNotForTheLevelThatASceneStartsWith)
{
    const auto& experience = add<ExperienceManager>();
    scene.start();
    EXPECT_EQ(*experience.levelGained, 0);
    grantExperience(record, 2000);
    pass(1s);
    EXPECT_EQ(*experience.levelGained, 1);
}

TEST(SideChallenges, PayOnceEachAndOnceForAllFour)
{
    const std::vector<SideChallenge> pool{{"a", 10}, {"b", 20}, {"c", 30}, {"d", 40}, {"e", 50}};
    LevelData record;
    // Each roll is an index into the challenges not yet drawn: 2 takes ID 2, then 2 takes 3 from
    // {0, 1, 3, 4}, so no ID comes twice.
    LoadedDice dice({2, 2, 2, 0});
    const QDate monday(2026, 3, 2);
    drawSideChallenges(record, pool, monday, dice);
    EXPECT_EQ(record.ChallengeIDs, (QList{2, 3, 4, 0}));

    EXPECT_EQ(reportSideChallenge(record, pool, 0).value().experience, 30);
    EXPECT_FALSE(reportSideChallenge(record, pool, 0));
    EXPECT_FALSE(reportSideChallenge(record, pool, 4));
    EXPECT_FALSE(reportSideChallenge(record, pool, 1).value().allFour);
    EXPECT_FALSE(reportSideChallenge(record, pool, 2).value().allFour);
    EXPECT_TRUE(reportSideChallenge(record, pool, 3).value().allFour);
    EXPECT_EQ(std::tuple(record.Money, record.Gems, record.completedChallenges), std::tuple(550, 10, 5));
    // The four pay 130 experience and finishing them adds 550; level 1 takes 500 of that 680.
    EXPECT_EQ(std::pair(record.Level, record.PlayerXP), std::pair(2, 180));
    EXPECT_EQ(record.EventChallengeCountList, (QList{0, 1, 0, 0, 0}));

    // A second draw on the same day must keep the finished challenges, or they could be paid
    // again.
    drawSideChallenges(record, pool, monday, dice);
    EXPECT_TRUE(record.Completed1);
    drawSideChallenges(record, pool, monday.addDays(1), dice);
    EXPECT_TRUE(reportSideChallenge(record, pool, 0));
}

TEST(EventChallenges, PayTheirKeysOnceADay)
{
    const std::vector<EventChallenge> challenges(eventChallengeCount, {"", 2});
    LevelData record;
    for (const QDate day : {QDate(2026, 3, 2), QDate(2026, 3, 3)}) {
        refreshEventChallenges(record, day);
        // The goal is 2, so the claim opens at the second entry. Claims before and after it pay
        // nothing, which leaves 50 keys a day.
        for (int times = 0; times < 3; ++times) {
            countEvent(record, EventChallengeIndex::DungeonEntry);
            EXPECT_EQ(canClaimEventChallenge(record, challenges, 0), times == 1);
            claimEventChallenge(record, challenges, 0);
        }
    }
    EXPECT_EQ(record.KeysOwned, 100);
}

} // namespace
} // namespace kinetra
