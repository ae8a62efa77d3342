#pragma once

#include "catalogue/ShopItem.h"
#include "fight/rules/Encounter.h"
#include "fight/rules/ExerciseSet.h"

namespace kinetra {

/// Uses up one unit. False, and nothing changes, when none is owned.
bool consume(const ShopItem& item, Encounter& encounter, ExerciseSet& set, LevelData& record);

/// What the item does, in a line. Empty for a buff, whose description says it.
QString effectLine(const ShopItem& item);

} // namespace kinetra
