#pragma once

#include "record/LevelData.h"

namespace kinetra {

/// The rule that a title changes. The content and the save file hold it as a text, the title's type.
enum class TitleEffect {
    None,
    ShopDiscount,
    SellingBonus,
    Damage,
    Speed,
    Dodge,
    Stamina,
    ExtraEnergy,
    EnergyGain,
    Capture,
    Spoils,
};

/// The effect of the title that the hero bears. `None` for a type that is unknown.
TitleEffect titleEffect(const LevelData& record);

/// Every type that a title may have.
QStringList titleTypes();

} // namespace kinetra
