#pragma once

#include "catalogue/RebirthTier.h"
#include "core/Result.h"
#include "record/LevelData.h"

#include <span>

namespace kinetra {

/// Sets the experience bonus from the hero's race. A race that no tier has gives none.
void refreshRebirthBonus(LevelData& record, std::span<const RebirthTier> tiers);

/// A new record starts its dodge bonus at 1 like the factors around it, but this one is added, not
/// multiplied. Only a reborn hero, who keeps the skill tree's bonuses, can have earned that much.
void clearDefaultDodgeBonus(LevelData& record);

/// The tier that the next rebirth leads into; null after the last.
const RebirthTier* nextTier(const LevelData& record, std::span<const RebirthTier> tiers);

bool canBeReborn(const LevelData& record, std::span<const RebirthTier> tiers);

/// Skips ahead to the highest tier whose level the hero has.
void catchUpTiers(LevelData& record, std::span<const RebirthTier> tiers);

enum class RebirthRefusal { NoTierLeft, LevelTooLow };

/// Takes the hero back to level 1, as the race of the tier that it returns.
Result<const RebirthTier*, RebirthRefusal> beReborn(LevelData& record, std::span<const RebirthTier> tiers);

} // namespace kinetra
