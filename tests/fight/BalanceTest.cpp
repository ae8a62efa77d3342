#include "balance/Simulation.h"
#include "support/Testing.h"
#include "world/rules/DungeonEntry.h"

namespace kinetra {
namespace {

balance::Tally playAt(const QString& name, int level)
{
    const Catalogue& catalogue = shippedCatalogue();
    return balance::play(*findDungeon(shippedDungeons(), name), balance::typicalHero(level, catalogue),
                         catalogue, 300);
}

TEST(Balance, EveryDungeonCanBeWon)
{
    EXPECT_EQ(shippedDungeons().size(), 39);
    for (const Dungeon& dungeon : shippedDungeons())
        EXPECT_GT(playAt(dungeon.name, balance::intendedLevel(dungeon)).winRate(), 0.3)
            << qPrintable(dungeon.name);
}

TEST(Balance, ANewHeroClearsTrainingInAFewSets)
{
    const balance::Tally tally = playAt("Training", 1);
    EXPECT_GT(tally.winRate(), 0.9);
    EXPECT_NEAR(tally.setsPerWin(), 9, 3);
}

TEST(Balance, ARankIsFairWhenItOpensAndHopelessTwoRanksEarly)
{
    for (const Rank rank : allRanks) {
        const QString name = rankText(rank) + " Dungeon - Abs";
        SCOPED_TRACE(qPrintable(name));
        const balance::Tally tally = playAt(name, openingLevel(rank));
        EXPECT_NEAR(tally.winRate(), 0.82, 0.1);
        EXPECT_NEAR(tally.setsPerWin(), 16, 4);
        EXPECT_LT(playAt(name, rank < Rank::C ? 1 : openingLevel(allRanks[indexOf(rank) - 2])).winRate(),
                  0.02);
    }
}

} // namespace
} // namespace kinetra
