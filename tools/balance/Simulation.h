#pragma once

#include "fight/rules/Dungeon.h"
#include "record/LevelData.h"

namespace kinetra::balance {

/// Where a hero's points go. What Strength doesn't get is spread over the other four.
enum class Build { HalfStrength, Even, AllStrength };

/// A hero in the middling gear of the rank before the highest that is open. It has no skills, title or
/// potions. At level 1 it is a hero fresh from the start.
LevelData typicalHero(int level, const Catalogue& catalogue, Build build = Build::HalfStrength);

/// The hero with the passive nodes that its skill points buy, and three health potions and one for stamina of
/// the highest rank that is open. It uses no special skill.
LevelData withHelp(LevelData hero, const Catalogue& catalogue);

/// The level for which the dungeon is meant.
int intendedLevel(const Dungeon& dungeon);

/// The level that opens the rank two below the highest that is open at this one.
int twoRanksEarlier(int level);

/// Training, or a dungeon of the highest rank or trial that is open at that level.
const Dungeon& dungeonOfLevel(int level);

struct Tally {
    int runs = 0;
    int wins = 0;
    /// Of the runs that were won.
    int sets = 0;
    std::int64_t coins = 0;
    std::int64_t gems = 0;
    std::int64_t experience = 0;

    double winRate() const { return static_cast<double>(wins) / runs; }
    double perWin(std::int64_t sum) const { return wins == 0 ? 0 : static_cast<double>(sum) / wins; }
};

enum class Runs { Plain, Corrupt };

/// Plays that many runs of the kind to their end, completing every set. The dice are the same on every call.
Tally play(const Dungeon& dungeon, const LevelData& hero, const Catalogue& catalogue, int runs,
           Runs kind = Runs::Plain);

/// What the counter suggests, and so what a player who touches nothing is credited with.
inline constexpr int idleReps = 10;
inline constexpr int honestReps = 30;

/// Visits every realm that many times, for its boss or its raid, with the same repetitions in each set.
Tally visitRealms(const LevelData& hero, const Catalogue& catalogue, bool isBoss, int reps, int visits);

} // namespace kinetra::balance
