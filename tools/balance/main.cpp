// Plays every dungeon many times through the game's rules, and prints the table of docs/content.md.
#include "balance/Simulation.h"
#include "world/rules/DungeonEntry.h"

#include <cstdio>

using namespace kinetra;

namespace {

constexpr int runs = 2000;

/// The level that opens the rank two below the highest that is open at this one.
int twoRanksEarlier(int level)
{
    const int earlier = ranksOpenAt(level) - 3;
    return earlier < 0 ? 1 : openingLevel(allRanks[earlier]);
}

} // namespace

int main()
{
    const Catalogue& catalogue = shippedCatalogue();
    std::puts("| Dungeon | Level | Won | Sets to win | Won two ranks early |\n|---|---|---|---|---|");
    for (const Dungeon& dungeon : shippedDungeons()) {
        const auto playAt = [&](int level) {
            return balance::play(dungeon, balance::typicalHero(level, catalogue), catalogue, runs);
        };
        const int level = balance::intendedLevel(dungeon);
        const balance::Tally tally = playAt(level);
        std::printf("| %s | %d | %.0f %% | %.1f | ", qUtf8Printable(dungeon.name), level,
                    tally.winRate() * 100, tally.setsPerWin());
        if (level == 1)
            std::puts("|");
        else
            std::printf("%.0f %% |\n", playAt(twoRanksEarlier(level)).winRate() * 100);
    }
}
