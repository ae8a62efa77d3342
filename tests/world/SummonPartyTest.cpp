/*
 * Checks the party of summons that is sent out for coins. Intelligence limits its slots,
 * prepareParty sets grade, length and reward from the hero's level and the party's damage,
 * startParty stamps the departure, and collectParty pays once the time has passed. All of it lives
 * in LevelData, with the time passed in by the test.
 */
#include "world/rules/SummonParty.h"

#include "support/Testing.h"

namespace kinetra {
namespace {

TEST(SummonParty, IntelligenceOpensTheSlots)
{
    LevelData record;
    record.EquippedSummonID = {1, 2, 3};
    // The values must fall from row to row, because trimming removes summons and doesn't bring
    // them back. One slot stays open even at -4.
    for (const auto& [intelligence, kept] : {std::pair{20, 3}, {19, 2}, {10, 2}, {9, 1}, {-4, 1}}) {
        record.Intelligence = intelligence;
        trimParty(record);
        EXPECT_EQ(record.EquippedSummonID, QList({1, 2, 3}).first(kept));
    }

    EXPECT_FALSE(placeSummon(record, 7, 1));
    record.Intelligence = 20;
    // Slot 2 lies beyond the end of the one summon left, so 7 is appended without a gap; 8 then
    // replaces the 1 in slot 0. That is why 1 can be placed again and 7 can't.
    placeSummon(record, 7, 2);
    placeSummon(record, 8, 0);
    EXPECT_EQ(record.EquippedSummonID, QList({8, 7}));
    EXPECT_FALSE(canPlace(record, 7));
    EXPECT_TRUE(canPlace(record, 1));
    record.IsInDungeon = true;
    EXPECT_FALSE(canPlace(record, 1));
}

TEST(SummonParty, ItsDungeonFollowsTheLevelAndItsLengthTheDamage)
{
    SummonDatabase summons;
    for (const int damage : {7, 100, 130})
        summons.Summons.add(damage, {.id = damage, .DamagePerMinute = damage});

    struct Case {
        int level;
        QList<int> party;
        const char* grade;
        float minutes;
        int coins;
    };
    for (const Case& expected : {Case{14, {100, 130}, "E", 20, 250},
                                 {15, {100, 999}, "D", 178, 500},
                                 {79, {}, "A", 0, 1300},
                                 {80, {7}, "S", 17214, 1600}}) {
        LevelData record;
        record.Level = expected.level;
        record.EquippedSummonID = expected.party;
        EXPECT_EQ(prepareParty(record, summons), expected.grade);
        EXPECT_EQ(record.LengthOfDungeon, expected.minutes);
        EXPECT_EQ(record.SummonCoinsReward, expected.coins);
    }
}

TEST(SummonParty, PaysOnceWhenItIsBack)
{
    const QDateTime start = localTime("2026-03-02T08:00:00");
    LevelData record;
    record.Money = 0;
    // The length is in minutes, so the party is back after 1200 seconds and not at 1199.
    record.LengthOfDungeon = 20;
    record.SummonCoinsReward = 250;
    SummonDatabase summons;
    summons.Summons.add(7, {.id = 7, .DamagePerMinute = 7});
    EXPECT_FALSE(startParty(record, summons, start)) << "Nobody is placed.";
    record.EquippedSummonID = {7};
    EXPECT_TRUE(startParty(record, summons, start));
    EXPECT_FALSE(startParty(record, summons, start.addSecs(60)));
    EXPECT_FALSE(collectParty(record, start.addSecs(1199)));
    EXPECT_TRUE(collectParty(record, start.addSecs(1200)));
    EXPECT_FALSE(collectParty(record, start.addSecs(1200)));
    EXPECT_EQ(record.Money, 250);

    startParty(record, summons, start);
    // With an unreadable start the party counts as back, so it can't stay away for good.
    record.timeStartedSummonDungeon = "teatime";
    EXPECT_TRUE(collectParty(record, start));
}

} // namespace
} // namespace kinetra
