/*
 * Lists the consumables held, opens one and sells a chosen number of it. ViewItem() sets m_open,
 * which the selling steps depend on; SellItemOpen() then fixes the owned count that limits the
 * slider, and SellItem() sells and lists again.
 */
#include "items/ItemsManager.h"

#include "catalogue/Possessions.h"
#include "core/Numbers.h"
#include "items/ItemRows.h"
#include "items/rules/Trade.h"

namespace kinetra {

void ItemsManager::ListUniqueItems()
{
    QList<Row> rows;
    for (const int id : std::as_const(record().ConsumableItemsIDs)) {
        // Ids that the catalogue doesn't know are left out of the list.
        if (const ShopItem* consumable = catalogue().consumableDatabase.GetItemReference(id)) {
            rows << consumableRow(*consumable);
            rows.last()["itemCount"] = consumableCount(record(), id);
        }
    }
    consumables.show(rows);
}

void ItemsManager::ViewItem(int ID)
{
    m_open = catalogue().consumableDatabase.GetItemReference(ID);
    if (!m_open)
        return;
    viewed = consumableRow(*m_open);
    SellPrice = sellValueText(record(), m_open->price);
    ItemDetailsPopUp = true;
}

void ItemsManager::SellItemOpen()
{
    if (!m_open)
        return;
    owned = std::max(consumableCount(record(), m_open->id), 0);
    // Must follow the line that sets owned, its upper limit: with 3 held the amount starts at 1,
    // with none at 0.
    SliderSlided(1);
    SellItemPopUp = true;
}

void ItemsManager::SliderSlided(int amount)
{
    AmountSelling = std::clamp(amount, 0, *owned);
    proceeds = m_open ? product(sellValue(record(), m_open->price), AmountSelling) : 0;
}

void ItemsManager::SellItem()
{
    if (!SellItemPopUp || !m_open)
        return;
    // Closing clears SellItemPopUp, so a repeated call stops at the check above.
    SellItemClose();
    sellConsumable(record(), *m_open, AmountSelling);
    if (consumableCount(record(), m_open->id) == 0)
        CloseItemDetails();
    ListUniqueItems();
}

} // namespace kinetra
