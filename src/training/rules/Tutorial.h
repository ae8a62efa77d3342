#pragma once

#include "core/Numbers.h"
#include "record/LevelData.h"

namespace kinetra {

/// Pays the gems that the tutorial promises near its end.
inline void payTutorialGift(LevelData& record)
{
    constexpr int giftGems = 200;
    addTo(record.Gems, giftGems);
}

} // namespace kinetra
