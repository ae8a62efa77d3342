/*
 * Simulates the shipped dungeons and the realms with typical heroes and holds win rates, sets and
 * pay to bounds. The bounds are ranges because the results are averages, so a change to the
 * content or the fight rules fails here once it moves the balance too far. The small helpers build
 * a hero for a level and play a dungeon; the tests compare the tallies that come back.
 */
#include "balance/Simulation.h"
#include "support/Testing.h"
#include "world/rules/DungeonEntry.h"

namespace kinetra::balance {
namespace {

LevelData heroAt(int level)
{
    return typicalHero(level, shippedCatalogue());
}

LevelData helpedAt(int level, Build build)
{
    return withHelp(typicalHero(level, shippedCatalogue(), build), shippedCatalogue());
}

Tally playAs(const LevelData& hero, const Dungeon& dungeon, Runs kind = Runs::Plain)
{
    // All dungeon tallies are made with the same 1000, so they can be compared with one another.
    return play(dungeon, hero, shippedCatalogue(), 1000, kind);
}

TEST(Balance, EveryDungeonCanBeWon)
{
    EXPECT_EQ(shippedDungeons().size(), 39);
    for (const Dungeon& dungeon : shippedDungeons())
        EXPECT_GT(playAs(heroAt(intendedLevel(dungeon)), dungeon).winRate(), 0.3) << qPrintable(dungeon.name);
}

TEST(Balance, ANewHeroClearsTrainingInAFewSets)
{
    const Tally tally = playAs(heroAt(1), dungeonOfLevel(1));
    EXPECT_GT(tally.winRate(), 0.9);
    // Between 6 and 12 sets per win are accepted.
    EXPECT_NEAR(tally.perWin(tally.sets), 9, 3);
}

TEST(Balance, ARankIsFairToEveryBuildWhenItOpensAndHopelessTwoRanksEarly)
{
    for (const Rank rank : allRanks) {
        const int level = openingLevel(rank);
        const Dungeon& dungeon = dungeonOfLevel(level);
        SCOPED_TRACE(qPrintable(dungeon.name));
        const Tally plain = playAs(heroAt(level), dungeon);
        // The plain hero has to win between 84% and 96% of the time, in 12 to 20 sets per win. The
        // helped builds below need just half, and the half-strength one has to reach it in corrupt
        // runs.
        EXPECT_NEAR(plain.winRate(), 0.9, 0.06);
        EXPECT_NEAR(plain.perWin(plain.sets), 16, 4);
        EXPECT_GE(playAs(helpedAt(level, Build::HalfStrength), dungeon, Runs::Corrupt).winRate(), 0.5);
        EXPECT_GE(playAs(helpedAt(level, Build::Even), dungeon).winRate(), 0.5);
        EXPECT_GE(playAs(helpedAt(level, Build::AllStrength), dungeon).winRate(), 0.5);
        EXPECT_LE(playAs(heroAt(twoRanksEarlier(level)), dungeon).winRate(), 0.05);
    }
}

TEST(Balance, TheRealmRepaysAWorkoutButNotIdling)
{
    for (const bool isBoss : {false, true}) {
        const auto visit = [isBoss](const LevelData& hero, int reps) {
            return visitRealms(hero, shippedCatalogue(), isBoss, reps, 200);
        };
        const Tally honest = visit(heroAt(5), honestReps);
        EXPECT_NEAR(honest.perWin(honest.coins), eventPrice, 15);
        EXPECT_GT(visit(heroAt(1), honestReps).coins, 0);

        // Idling pays best against the dungeons just before the next of them opens.
        for (const int level : {4, 14, 29, 49, 74, 99, 144, 189, 249, 299}) {
            SCOPED_TRACE(level);
            // The idling hero has help and the dungeon hero has none, so the comparison leans
            // towards idling. Even so, a win may not pay more coins, gems or experience than a win
            // in the dungeon of that level.
            const Tally idle = visit(helpedAt(level, Build::AllStrength), idleReps);
            const Tally dungeon = playAs(heroAt(level), dungeonOfLevel(level));
            for (const auto pay : {&Tally::coins, &Tally::gems, &Tally::experience})
                EXPECT_LE(idle.perWin(idle.*pay), dungeon.perWin(dungeon.*pay));
        }
    }
}

} // namespace
} // namespace kinetra::balance
