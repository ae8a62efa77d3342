/*
 * Holds the state of the consumables page: a details box and a selling box, both about the one
 * consumable that ViewItem() opened last.
 */
#pragma once

#include "items/ItemsController.h"

namespace kinetra {

/// The consumables page of the inventory.
class ItemsManager : public ItemsController {
    KINETRA_COMPONENT
    KINETRA_ROWS(consumables)
    KINETRA_SHOWN(bool, ItemDetailsPopUp)
    KINETRA_SHOWN(QVariantMap, viewed)
    KINETRA_SHOWN(QString, SellPrice)

    KINETRA_SHOWN(bool, SellItemPopUp)
    KINETRA_SHOWN(int, owned)
    KINETRA_SHOWN(int, AmountSelling)
    KINETRA_SHOWN(int, proceeds)

public:
    using ItemsController::ItemsController;

    Q_INVOKABLE void ViewItem(int ID);
    Q_INVOKABLE void CloseItemDetails() { ItemDetailsPopUp = false; }
    Q_INVOKABLE void SellItemOpen();
    Q_INVOKABLE void SliderSlided(int amount);
    Q_INVOKABLE void SellItemClose() { SellItemPopUp = false; }
    Q_INVOKABLE void SellItem();

    void ListUniqueItems();

protected:
    void start() override { ListUniqueItems(); }

private:
    // Not owned here. Null until ViewItem() finds its id, and null again after an unknown one;
    // closing the boxes leaves it set.
    const ShopItem* m_open = nullptr;
};

} // namespace kinetra
