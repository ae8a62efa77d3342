/*
 * Moves pieces between the record's spare ids and its worn ids, and works out which pieces can be
 * crafted further. Wearing takes a spare copy and first sends back whatever fills the slot; taking
 * off does the reverse. Both end in AssignValues, which must see the finished list of worn pieces.
 */
#include "items/rules/Equipment.h"

#include "catalogue/Bonuses.h"
#include "catalogue/Possessions.h"

namespace kinetra {

ItemList sparePieces(const LevelData& record, const ItemDatabase& items)
{
    ItemList pieces;
    for (const int id : record.ItemsIDs) {
        if (const Item* piece = items.GetItemReference(id))
            pieces.push_back(piece);
    }
    return pieces;
}

const Item* wornPiece(const LevelData& record, const ItemDatabase& items, const QString& slot)
{
    for (const int id : record.EquippedItemsIDs) {
        if (const Item* piece = items.GetItemReference(id); piece && piece->EquipmentType == slot)
            return piece;
    }
    return nullptr;
}

bool equip(LevelData& record, const ItemDatabase& items, int id)
{
    const Item* piece = items.GetItemReference(id);
    // The catalogue is asked first, so an unknown id is refused before a spare copy is taken.
    if (!piece || !takeEquipment(record, id))
        return false;
    // A loop, because a record may hold several worn pieces for one slot. Each pass removes the id
    // that was just found, so it ends.
    while (const Item* worn = wornPiece(record, items, piece->EquipmentType))
        unequip(record, items, worn->id);
    record.EquippedItemsIDs << id;
    // Needed even after unequip has made the same call, since the new id was not in the list then.
    AssignValues(record, items);
    return true;
}

bool unequip(LevelData& record, const ItemDatabase& items, int id)
{
    if (!record.EquippedItemsIDs.removeOne(id))
        return false;
    giveEquipment(record, id);
    AssignValues(record, items);
    return true;
}

void CheckItems(LevelData& record)
{
    record.ItemsIDs.removeIf(isRetiredItem);
}

std::optional<Rank> craftedRank(const Item& piece)
{
    const auto rank = parseRank(piece.Rank);
    // A rank text that can't be parsed also gives none. Stopping at S keeps the step to the next
    // entry of allRanks within its bounds.
    if (!rank || *rank >= Rank::S)
        return std::nullopt;
    return allRanks.at(indexOf(*rank) + 1);
}

ItemList craftablePieces(const LevelData& record, const ItemDatabase& items)
{
    // A hoard holds many copies of few pieces, so each piece's rank is read only once.
    QHash<const Item*, bool> craftable;
    ItemList pieces = sparePieces(record, items);
    std::erase_if(pieces, [&craftable](const Item* piece) {
        // Copies of one piece share the catalogue's pointer, which serves as the key.
        if (!craftable.contains(piece))
            craftable.insert(piece, craftedRank(*piece).has_value());
        return !craftable.value(piece);
    });
    return pieces;
}

} // namespace kinetra
