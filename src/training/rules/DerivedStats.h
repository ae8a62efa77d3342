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
    int staminaReduction = 0;
    int critical = 0;
};

/// Without the title's effect.
DerivedStats baseStats(const LevelData& record);

/// As a fight uses them, where the dodge chance is a whole number.
DerivedStats fightStats(const LevelData& record);

/// As the stats panel shows them.
DerivedStats shownStats(const LevelData& record);

} // namespace kinetra
