#pragma once

#include "catalogue/RecordList.h"
#include "core/Json.h"
#include "record/Rank.h"

#include <QStringList>

namespace kinetra {

/// A piece of equipment.
struct Item {
    int id = 0;
    QString itemName;
    int value = 0; ///< The shop's price in coins.
    QString icon;
    QString itemDescription;
    float itemBonus1 = 0; ///< A fraction: 0.1 is 10 %.
    QString itemBonusType1;
    float itemBonus2 = 0;
    QString itemBonusType2;
    QString EquipmentOrWeapon; ///< "Equipment" for armour; for any other piece, its slot.
    QString Rank;
    QString EquipmentType; ///< The slot.

    KINETRA_FIELDS(id, itemName, value, icon, itemDescription, itemBonus1, itemBonusType1, itemBonus2,
                   itemBonusType2, EquipmentOrWeapon, Rank, EquipmentType)
};

struct ItemDatabase {
    RecordList<Item> items;

    const Item* GetItemReference(int itemID) const { return items.find(itemID); }
};

/// The ten values of `EquipmentType`: four of armour, five of accessories, and the weapon.
const QStringList& equipmentSlots();

bool isArmour(const Item& item);
bool isAccessory(const Item& item);
bool isWeapon(const Item& item);

/// The rank that an id's range stands for. None for 138 and for the ids above 184, whose ranks are SS and
/// SSS.
std::optional<Rank> rankOfItemId(int id);

/// A retired piece keeps its record for old saves, but nothing gives it any more.
constexpr bool isRetiredItem(int id)
{
    return id == 44 || id == 138;
}

} // namespace kinetra
