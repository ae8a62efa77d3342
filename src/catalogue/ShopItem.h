#pragma once

#include "catalogue/RecordList.h"
#include "core/Json.h"

namespace kinetra {

/// A kind of consumable. Its ids have nothing to do with those of equipment.
struct ShopItem {
    int id = 0;
    QString itemName;
    int price = 0;
    QString icon;
    QString itemDescription;
    int Value = 0; ///< The strength of the effect.
    QString Rank;
    QString ItemType;  ///< "Consumable", "Buff" or "Special".
    QString specifics; ///< The effect within that type.

    KINETRA_FIELDS(id, itemName, price, icon, itemDescription, Value, Rank, ItemType, specifics)
};

struct ShopDatabase {
    RecordList<ShopItem> Shopitems;

    const ShopItem* GetItemReference(int itemID) const { return Shopitems.find(itemID); }
};

/// The consumable that saves a hero from the failure penalty.
inline constexpr int rescueItemId = 19;

} // namespace kinetra
