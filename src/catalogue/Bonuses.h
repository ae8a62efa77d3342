#pragma once

#include "catalogue/Item.h"
#include "record/LevelData.h"

namespace kinetra {

/// One of the six things that equipment can improve.
struct BonusKind {
    QStringView name;        ///< As an item spells it: "strength".
    QStringView label;       ///< As the player reads it: "Attack +".
    float LevelData::*total; ///< Where the record keeps the sum of what is worn.
};

/// Null for any text but the six names.
const BonusKind* findBonusKind(const QString& name);

/// "Attack +12.5%", or "None" for a bonus of no known kind.
QString bonusLine(const QString& kind, float bonus);

/// Sums the bonuses of the equipment worn into the record. A weapon of the player's own rank gives a quarter
/// more attack. An id that the catalogue lacks adds nothing.
void AssignValues(LevelData& record, const ItemDatabase& items);

} // namespace kinetra
