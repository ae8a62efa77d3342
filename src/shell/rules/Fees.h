#pragma once

#include "record/LevelData.h"

namespace kinetra {

/// What the settings ask, in coins, for a change of the daily exercises or of the rest days.
inline constexpr int priceOfChange = 300;

bool canAffordChange(const LevelData& record);

// A change that was paid for and not made is still owed, and costs nothing more. Both are false, and nothing
// changes, when the coins are too few.

[[nodiscard]] bool buyPlanChange(LevelData& record, bool owed);
[[nodiscard]] bool buyRestDayChange(LevelData& record);

} // namespace kinetra
