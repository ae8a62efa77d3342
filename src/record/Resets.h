#pragma once

#include "record/LevelData.h"

#include <QDate>

namespace kinetra {

/// Whether a new game would erase anything: the record differs from a new one in more than its account.
bool hasProgress(LevelData record);

/// Sets the maximum mana from the level, as each sitting and each day begins. The skill tree's nodes are left
/// to the caller.
void resetMaxMana(LevelData& record);

/// Fills health and mana to their maxima.
void refillPools(LevelData& record);

/// Gives up the experience gathered towards the next level.
void dropExperience(LevelData& record);

/// Takes the level, the attributes and the skill tree's nodes back to the start: what rebirth and the failure
/// penalty have in common.
void resetHero(LevelData& record);

/// The price of two missed days. Possessions, titles, the rank and the plan are kept.
void applyFailurePenalty(LevelData& record, QDate today);

} // namespace kinetra
