// Plays the dungeons and the event realm many times through the game's rules, and prints the tables of
// docs/content.md.
#include "balance/Simulation.h"

#include <cstdio>

using namespace kinetra;
using namespace kinetra::balance;

namespace {

// The runs behind each dungeon figure. For the realms it is the number of visits to each theme, so
// a realm figure rests on this many times the number of themes.
constexpr int runs = 2000;

// Prints one row per dungeon, cell by cell. The calls have to keep the order of the columns in the
// heading, as nothing else ties a figure to its column.
void printDungeons(const Catalogue& catalogue)
{
    std::puts("| Dungeon | Level | Plain | Sets to win | Corrupt | Corrupt, helped | Even, helped "
              "| All Strength, helped | Two ranks early | Early, helped |\n"
              "|---|---|---|---|---|---|---|---|---|---|");
    for (const Dungeon& dungeon : shippedDungeons()) {
        // The four dungeons of a rank differ only in their exercises and loot.
        if (dungeon.name.contains(" - ") && !dungeon.name.endsWith("Legs"))
            continue;

        const auto printWins = [&](const LevelData& hero, Runs kind = Runs::Plain) {
            std::printf(" %.0f %% |", play(dungeon, hero, catalogue, runs, kind).winRate() * 100);
        };
        const int level = intendedLevel(dungeon);
        const LevelData hero = typicalHero(level, catalogue);
        // Played outside printWins because this tally also supplies the sets per win: 1,500 wins
        // of 2,000 runs print as 75 %, and the sets are averaged over those 1,500.
        const Tally plain = play(dungeon, hero, catalogue, runs);
        std::printf("| %s | %d | %.0f %% | %.1f |", qUtf8Printable(dungeon.name.section(" - ", 0, 0)), level,
                    plain.winRate() * 100, plain.perWin(plain.sets));
        printWins(hero, Runs::Corrupt);
        printWins(withHelp(hero, catalogue), Runs::Corrupt);
        // At level 1 typicalHero returns before it looks at the build, and twoRanksEarlier cannot
        // go lower. The last four columns would only repeat the same hero, so they stay empty.
        if (level == 1) {
            std::puts(" | | | |");
            continue;
        }
        for (const Build build : {Build::Even, Build::AllStrength})
            printWins(withHelp(typicalHero(level, catalogue, build), catalogue));
        // The weaker hero faces the same dungeon, not one of its own level.
        const LevelData early = typicalHero(twoRanksEarlier(level), catalogue);
        printWins(early);
        printWins(withHelp(early, catalogue));
        std::puts("");
    }
}

void printRealms(const Catalogue& catalogue)
{
    std::puts(
        "| Level | Honest, raid | Honest, boss | Idle, raid | Idle, boss | Idle, strongest hero | Dungeon |\n"
        "|---|---|---|---|---|---|---|");
    // For realms these are averages per visit, but for the dungeon they cover won runs only, and
    // are 0 if none was won.
    const auto printPay = [](const Tally& tally) {
        std::printf(" %.0f / %.0f |", tally.perWin(tally.coins), tally.perWin(tally.gems));
    };
    for (const int level : {1, 4, 5, 14, 15, 30, 50, 100, 189, 249, 300}) {
        const LevelData hero = typicalHero(level, catalogue);
        const LevelData strongest = withHelp(typicalHero(level, catalogue, Build::AllStrength), catalogue);
        std::printf("| %d |", level);
        for (const int reps : {honestReps, idleReps}) {
            // The raid comes before the boss within each number of repetitions, as in the heading.
            for (const bool isBoss : {false, true})
                printPay(visitRealms(hero, catalogue, isBoss, reps, runs));
        }
        // Takes the better of raid and boss by coins alone. The gems printed beside them belong to
        // that same choice, even if the other paid more gems. On a tie the raid is shown.
        printPay(std::max(visitRealms(strongest, catalogue, false, idleReps, runs),
                          visitRealms(strongest, catalogue, true, idleReps, runs),
                          [](const Tally& left, const Tally& right) { return left.coins < right.coins; }));
        printPay(play(dungeonOfLevel(level), hero, catalogue, runs));
        std::puts("");
    }
}

} // namespace

int main()
{
    printDungeons(shippedCatalogue());
    std::puts("");
    printRealms(shippedCatalogue());
}
