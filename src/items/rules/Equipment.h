#pragma once

#include "catalogue/Catalogue.h"
#include "record/LevelData.h"

namespace kinetra {

/// The pieces that are not worn, one entry a copy. An id that the catalogue lacks is passed over.
ItemList sparePieces(const LevelData& record, const ItemDatabase& items);

/// Null for an empty slot.
const Item* wornPiece(const LevelData& record, const ItemDatabase& items, const QString& slot);

/// Wears a spare piece in place of whatever is in its slot. False when there is no spare copy.
bool equip(LevelData& record, const ItemDatabase& items, int id);

/// False when the piece is not worn.
bool unequip(LevelData& record, const ItemDatabase& items, int id);

/// Drops the spare copies of retired pieces. One that is worn stays.
void CheckItems(LevelData& record);

/// The rank that crafting makes of this piece. None from rank S up, where crafting ends.
std::optional<Rank> craftedRank(const Item& piece);

/// The spare pieces that can be combined or forged.
ItemList craftablePieces(const LevelData& record, const ItemDatabase& items);

} // namespace kinetra
