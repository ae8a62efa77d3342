#pragma once

#include "catalogue/Catalogue.h"
#include "engine/Rows.h"
#include "record/LevelData.h"

namespace kinetra {

/// How every screen is told about a possession: `itemID`, `itemName`, `itemIcon`, `rank`, `category`, and the
/// two lines `firstLine` and `secondLine`. A null piece is an empty slot.
Row pieceRow(const Item* piece);
Row consumableRow(const ShopItem& consumable);

/// `title`, `price`, `closedIcon`, `openIcon` and `colour`.
Row chestRow(const QString& title, const ChestLook& look, int price = 0);

/// "Value\n150 Coins"
QString sellValueText(const LevelData& record, int price);

} // namespace kinetra
