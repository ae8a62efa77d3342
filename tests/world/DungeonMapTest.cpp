/*
 * Checks entry to dungeons, from the rules up to the map screen. Energy comes back by the clock, a
 * level opens ranks, and an entry checks both before it takes its price. Some tests call
 * regainEnergy, enterDungeon or enterTrial directly on a record; others go through
 * DungeonWebManager, where OpenDetails chooses and EnterDungeon pays and names the next scene.
 */
#include "core/Calendar.h"
#include "support/SceneFixture.h"
#include "world/DungeonWebManager.h"
#include "world/rules/DungeonEntry.h"
#include "world/rules/Energy.h"

namespace kinetra {
namespace {

TEST(Energy, ReturnsByTheHourAndKeepsTheHourThatHasBegun)
{
    struct Case {
        int energy, stampMinutesAgo, energyAfter, stampMinutesAgoAfter;
    };
    const QDateTime now = localTime("2026-03-02T08:00:00");
    // Energy 1 after 150 minutes gains two whole hours, and the stamp moves on by 120 so that the
    // remaining 30 still count. Once the limit of 5 is reached the stamp stays where it was. A
    // stamp in the future is pulled back to now and gives nothing.
    for (const Case& expected : {Case{1, 150, 3, 30},
                                 {3, 150, 5, 150},
                                 {0, 1800, 5, 1800},
                                 {2, 59, 2, 59},
                                 {2, -300, 2, 0},
                                 {8, 90, 5, 90}}) {
        LevelData record;
        record.Energy = expected.energy;
        record.LastTimeEnergyUsed = toTimeStamp(now.addSecs(expected.stampMinutesAgo * -60));
        regainEnergy(record, now);
        EXPECT_EQ(record.Energy, expected.energyAfter);
        EXPECT_EQ(record.LastTimeEnergyUsed, toTimeStamp(now.addSecs(expected.stampMinutesAgoAfter * -60)));
    }

    LevelData record;
    record.titleType = "Extra Energy";
    // An unreadable stamp is replaced by the current time on the first call, so the second adds
    // just the two hours in between, 5 + 2 = 7. The title raises the limit to 10.
    record.LastTimeEnergyUsed = "garbled";
    regainEnergy(record, now);
    regainEnergy(record, now.addSecs(7200));
    EXPECT_EQ(energyText(record), "Energy [7/10] >3 Hours Till Full");
}

TEST(LevelLocks, OpenOneRankAtATime)
{
    // The pairs stand on both sides of a step: level 14 still has one rank open, 15 has two.
    for (const auto& [level, open] :
         {std::pair{4, 0}, {5, 1}, {14, 1}, {15, 2}, {144, 6}, {145, 7}, {190, 8}})
        EXPECT_EQ(ranksOpenAt(level), open) << level;
}

struct DungeonMap : SceneFixture {
    // The base class is built before this member, so the scene is there when the manager is added
    // to it.
    DungeonWebManager& map = add<DungeonWebManager>(shippedCatalogue(), shippedDungeonDetails());
};

TEST_F(DungeonMap, TheEventIsPaidForOnceAndLeadsToItsRealm)
{
    scene.start();
    map.OpenDetails("Event");
    map.EnterDungeon();
    EXPECT_FALSE(scene.nextScene()) << "No event is known yet.";

    record.EventThemeID = 2;
    record.ExerciseTypeID = 1;
    map.OpenDetails("Event");
    EXPECT_EQ(*map.PopUpPrice, "Enter - 100");
    map.EnterDungeon();
    // The second press must not pay again: 300 money and 5 energy drop by one entry, to 200 and 4.
    map.EnterDungeon();
    EXPECT_EQ(scene.nextScene(), SceneId::EventRealmScene);
    EXPECT_EQ(record.Money, 200);
    EXPECT_EQ(record.Energy, 4);
    EXPECT_EQ(record.EventChallengeCountList[0], 1);
}

TEST_F(DungeonMap, EnergyReturnsBeforeAnEntryEvenWithNoFrameBetween)
{
    record.Energy = 0;
    record.LastTimeEnergyUsed = toTimeStamp(clock.now());
    scene.start();
    // The clock moves without pass(), so no frame has updated the energy. The entry itself must
    // add the three hours before it takes one.
    clock.advance(3h);
    map.OpenDetails("Training");
    map.EnterDungeon();
    EXPECT_EQ(scene.nextScene(), SceneId::DungeonFightScene);
    EXPECT_EQ(record.Energy, 2);
}

TEST_F(DungeonMap, ATrialNeedsItsLevelAndEnergy)
{
    const QDateTime now = clock.now();
    record.Level = 249;
    EXPECT_FALSE(enterTrial(record, "EX-Rank", now));
    record.Level = 299;
    // With a single energy left, the refused trial must cost none, or the next one could not be
    // entered.
    record.Energy = 1;
    EXPECT_FALSE(enterTrial(record, "Ω-Rank", now));
    EXPECT_TRUE(enterTrial(record, "EX-Rank", now));
    EXPECT_TRUE(enterTrial(record, "EX-Rank", now).refusedFor(EntryRefusal::NoEnergy));
    EXPECT_EQ(record.dungeonsEntered, 1);
}

TEST_F(DungeonMap, ARankNeedsItsLevelAndASpecialOpensOnceADay)
{
    const auto enter = [this](const QString& name, const QString& key) {
        record.DungeonChosen = name;
        return enterDungeon(record, key, 10, clock.now());
    };
    record.Level = 14;
    EXPECT_TRUE(enter("D-Rank Dungeon - Legs", "D-Rank").refusedFor(EntryRefusal::LevelTooLow));
    record.Level = 15;
    EXPECT_TRUE(enter("D-Rank Dungeon - Legs", "D-Rank"));

    const QDate today = clock.now().date();
    for (const QDate day : {today, today.addDays(1)}) {
        // The refill opens the special again, since the entry is still given the clock's unchanged
        // day.
        refillSpecials(record, day);
        EXPECT_TRUE(enter("The Four Golems", "Golems"));
        EXPECT_TRUE(enter("The Four Golems", "Golems").refusedFor(EntryRefusal::EnteredToday));
    }
    EXPECT_TRUE(enter("Endless", "Endless"));
    // Four entries at 10 each leave 260 of 300, and 1 of 5 energy.
    EXPECT_EQ(std::pair(record.Money, record.Energy), std::pair(260, 1)) << "A refusal costs nothing.";
}

} // namespace
} // namespace kinetra
