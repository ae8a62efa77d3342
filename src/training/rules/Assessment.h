#pragma once

#include "record/LevelData.h"

namespace kinetra {

inline constexpr int assessmentPrice = 300;

/// Takes the price and ranks the player by the sum of the three maxima. False if the coins are not there.
bool assessRank(LevelData& record);

} // namespace kinetra
