/*
 * Builds the keyed rows that the item screens show. Pieces and consumables share one set of keys,
 * so one view can draw either, while chests have their own.
 */
#include "items/ItemRows.h"

#include "catalogue/Bonuses.h"
#include "items/rules/Trade.h"

namespace kinetra {

Row pieceRow(const Item* piece)
{
    // Built once, at the first call, and shared. It goes through the same code as a real piece, so
    // an empty slot has all the keys too.
    static const Item none = [] {
        Item item;
        item.itemName = "None";
        return item;
    }();
    const Item& item = piece ? *piece : none;
    return {{"itemID", item.id},
            {"itemName", item.itemName},
            {"itemIcon", item.icon},
            {"rank", item.Rank},
            {"category", item.EquipmentType},
            {"firstLine", bonusLine(item.itemBonusType1, item.itemBonus1)},
            {"secondLine", bonusLine(item.itemBonusType2, item.itemBonus2)}};
}

Row consumableRow(const ShopItem& consumable)
{
    // The amount stands where a piece has its first bonus: a Value of 20 reads "+20".
    return {{"itemID", consumable.id},
            {"itemName", consumable.itemName},
            {"itemIcon", consumable.icon},
            {"rank", consumable.Rank},
            {"category", consumable.ItemType},
            {"firstLine", QString("+%1").arg(consumable.Value)},
            {"secondLine", consumable.itemDescription}};
}

Row chestRow(const QString& title, const ChestLook& look, int price)
{
    return {{"title", title},
            {"price", price},
            {"closedIcon", look.closedIcon},
            {"openIcon", look.openIcon},
            {"colour", look.colour}};
}

QString sellValueText(const LevelData& record, int price)
{
    return QString("Value\n%1 Coins").arg(sellValue(record, price));
}

} // namespace kinetra
