#pragma once

#include "record/LevelData.h"

namespace kinetra {

/// What a reward of that much experience is worth to this hero.
int withRebirthBonus(const LevelData& record, int amount);

/// Adds a reward, with the rebirth bonus, and gains every level that it pays for.
void grantExperience(LevelData& record, int amount);

/// Moves one unspent point into the attribute, if there is one to spend.
void spendPoint(LevelData& record, int LevelData::*attribute);

/// An advert's reward: every attribute back at 1, and a point to spend for each level.
void resetPoints(LevelData& record);

} // namespace kinetra
