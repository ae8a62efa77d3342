#pragma once

#include "record/LevelData.h"

namespace kinetra {

/// What the hero's level, attributes, skills, equipment and title come to. All but the first two are
/// percentages.
struct DerivedStats {
    int speed = 0;
    int damage = 0;
    int defence = 0;
    float dodge = 0;
    /// For the panel only: two for each point of Stamina, and the share that skills and the title save.
    int staminaReduction = 0;
    int critical = 0;
};

/// Without the title's effect on speed, damage and dodging.
DerivedStats baseStats(const LevelData& record);

/// As a fight uses them, where the dodge chance is a whole number.
DerivedStats fightStats(const LevelData& record);

/// As the stats panel shows them.
DerivedStats shownStats(const LevelData& record);

/// The stamina that a completed set takes in a dungeon that asks for that much.
int setCost(const LevelData& record, int RequiredStamina);

} // namespace kinetra
