#pragma once

#include "record/LevelData.h"

namespace kinetra {

inline constexpr int firstVisitGems = 50;

/// Marks one of the game's social pages as visited. True for the first visit, which pays.
bool visitPage(LevelData& record, bool LevelData::*visited);

} // namespace kinetra
