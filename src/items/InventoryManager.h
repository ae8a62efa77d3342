/*
 * Gives the view a list of spare pieces, the worn ones slot by slot, and a box for a single piece,
 * with the calls that act on them. The filters are plain functions, one active at most. The id of
 * the viewed piece is remembered from the opening of the box until the player equips it or takes
 * it off.
 */
#pragma once

#include "items/ItemsController.h"

namespace kinetra {

/// The equipment page of the inventory.
class InventoryManager : public ItemsController {
    KINETRA_COMPONENT
    KINETRA_ROWS(pieces)
    KINETRA_ROWS(worn)
    KINETRA_SHOWN(QString, AccessoriesText)
    KINETRA_SHOWN(bool, onlyEquipment)
    KINETRA_SHOWN(bool, onlyWeapons)
    KINETRA_SHOWN(bool, onlyAccessories)
    KINETRA_SHOWN(bool, EnableRemove)

    KINETRA_SHOWN(bool, DescriptionBox)
    KINETRA_SHOWN(QVariantMap, viewed)
    KINETRA_SHOWN(QString, SellPrice)
    /// Whether the piece in the box is worn.
    KINETRA_SHOWN(bool, EquippedItem)

public:
    using ItemsController::ItemsController;

    Q_INVOKABLE void OnlyEquipment() { toggleFilter(isArmour); }
    Q_INVOKABLE void OnlyWeapons() { toggleFilter(isWeapon); }
    Q_INVOKABLE void OnlyAccessories() { toggleFilter(isAccessory); }

    // A toggle: Remove() sells only while it is on.
    Q_INVOKABLE void EnableSellItem() { EnableRemove = !EnableRemove; }
    Q_INVOKABLE void Remove(int ID);

    Q_INVOKABLE void ViewItemDesctiption(int ID) { view(itemDatabase().GetItemReference(ID), false); }
    Q_INVOKABLE void ViewEquippedItem(const QString& itemType);
    Q_INVOKABLE void closeItemDescription() { DescriptionBox = false; }
    Q_INVOKABLE void EquipButton();
    Q_INVOKABLE void UnequipButton();

    /// Saves the record if pieces have come or gone since the last page move.
    Q_INVOKABLE void RefreshInventory();

    void ListItems();

protected:
    void start() override;

private:
    using Filter = bool (*)(const Item&);

    void toggleFilter(Filter filter);
    void view(const Item* piece, bool isWorn);
    void showWorn();

    // Null means no filter, and ListItems() then shows every spare piece.
    Filter m_filter = nullptr;
    int CurrentlyOpenID = 0;
    qsizetype lengthOfInventory = 0;
    // The game time before which Remove() ignores taps; each sale moves it on by the device's
    // double-click interval.
    GameTime m_nextSale{0};
};

} // namespace kinetra
