/*
 * Lists the spare pieces, shows the worn ones and lets the player sell, equip or take off. The
 * changes are made by rule functions on the record: a sale then rebuilds the spare list, while
 * equipping or taking off goes to the inventory scene. start() runs CheckItems() before it notes
 * the number of pieces, so that later comparisons begin from the checked record.
 */
#include "items/InventoryManager.h"

#include "core/Numbers.h"
#include "items/ItemRows.h"
#include "items/rules/Equipment.h"
#include "items/rules/Trade.h"
#include "platform/Device.h"

namespace kinetra {

void InventoryManager::start()
{
    CheckItems(record());
    lengthOfInventory = record().ItemsIDs.size();
    ListItems();
    showWorn();
}

void InventoryManager::ListItems()
{
    ItemList listed = sparePieces(record(), itemDatabase());
    if (m_filter)
        std::erase_if(listed, [this](const Item* piece) { return !m_filter(*piece); });
    pieces.show(std::move(listed), [this](const Item* piece) {
        Row row = pieceRow(piece);
        row["sellValue"] = sellValue(record(), piece->value);
        return row;
    });
}

void InventoryManager::showWorn()
{
    // The weapon closes the row of armour, so that the accessories have the second row to themselves.
    QStringList order = equipmentSlots();
    // Both names must be in the list, since indexOf() gives -1 for a missing one and move() needs
    // valid positions.
    order.move(order.indexOf("Weapon"), order.indexOf("Ring"));
    worn.show(order, [this](const QString& slot) {
        Row row = pieceRow(wornPiece(record(), itemDatabase(), slot));
        row["category"] = slot;
        return row;
    });
    AccessoriesText = QString("Atk +%1%   Def +%2%")
                          .arg(formatted(percent(record().StrengthEquipmentBonuss)),
                               formatted(percent(record().DefenceEquipmentBonus)));
}

void InventoryManager::toggleFilter(Filter filter)
{
    // Picking the active filter again clears it. The three flags compare function pointers, so at
    // most one is true, and a new filter would need a flag of its own here.
    m_filter = m_filter == filter ? nullptr : filter;
    onlyEquipment = m_filter == isArmour;
    onlyWeapons = m_filter == isWeapon;
    onlyAccessories = m_filter == isAccessory;
    ListItems();
}

void InventoryManager::Remove(int ID)
{
    const Item* piece = itemDatabase().GetItemReference(ID);
    // sellPiece() stands last because it changes the record: the sale mode, the id and the pause
    // since the last sale must have passed before it runs.
    if (!EnableRemove || !piece || gameTime() < m_nextSale || !sellPiece(record(), *piece))
        return;
    // The next piece slides under the finger, where a double tap would sell it too.
    m_nextSale = gameTime() + platform().device.doubleClickInterval();
    ListItems();
}

void InventoryManager::ViewEquippedItem(const QString& itemType)
{
    view(wornPiece(record(), itemDatabase(), itemType), true);
}

void InventoryManager::view(const Item* piece, bool isWorn)
{
    // An unknown id or an empty slot leaves the box as it was.
    if (!piece)
        return;
    CurrentlyOpenID = piece->id;
    viewed = pieceRow(piece);
    SellPrice = sellValueText(record(), piece->value);
    EquippedItem = isWorn;
    DescriptionBox = true;
}

void InventoryManager::EquipButton()
{
    // Closing the box keeps CurrentlyOpenID, which the next step needs.
    closeItemDescription();
    if (equip(record(), itemDatabase(), CurrentlyOpenID))
        goTo(SceneId::InventoryScene);
}

void InventoryManager::UnequipButton()
{
    closeItemDescription();
    if (unequip(record(), itemDatabase(), CurrentlyOpenID))
        goTo(SceneId::InventoryScene);
}

void InventoryManager::RefreshInventory()
{
    // exchange() stores the new length and returns the old one, so a second call without a change
    // saves nothing.
    if (std::exchange(lengthOfInventory, record().ItemsIDs.size()) != record().ItemsIDs.size())
        gameData().SaveToJson();
}

} // namespace kinetra
