#pragma once

#include "fight/rules/Dungeon.h"
#include "record/LevelData.h"

namespace kinetra::balance {

/// A hero with half the points in Strength and the rest spread, in the middling gear of the rank before the
/// highest that is open. It has no skills, title or potions. At level 1 it is a hero fresh from the start.
LevelData typicalHero(int level, const Catalogue& catalogue);

/// The level for which the dungeon is meant.
int intendedLevel(const Dungeon& dungeon);

struct Tally {
    int runs = 0;
    int wins = 0;
    /// Of the runs that were won.
    int sets = 0;

    double winRate() const { return static_cast<double>(wins) / runs; }
    double setsPerWin() const { return wins == 0 ? 0 : static_cast<double>(sets) / wins; }
};

/// Plays the dungeon that many times to its end, completing every set. The dice are the same on every call.
Tally play(const Dungeon& dungeon, const LevelData& hero, const Catalogue& catalogue, int runs);

} // namespace kinetra::balance
