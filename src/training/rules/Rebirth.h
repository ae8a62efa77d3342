#pragma once

#include "catalogue/RebirthTier.h"
#include "record/LevelData.h"

#include <span>

namespace kinetra {

/// Sets the experience bonus from the hero's race. A race that no tier has gives none.
void refreshRebirthBonus(LevelData& record, std::span<const RebirthTier> tiers);

} // namespace kinetra
