#pragma once

#include "items/ItemsController.h"

namespace kinetra {

/// The screen where five pieces of one rank become one of the next.
class CombiningManager : public ItemsController {
    KINETRA_COMPONENT
    KINETRA_ROWS(Store)
    KINETRA_ROWS(CombiningSlots)
    /// The rank of what the placed pieces would make; empty until all five are there.
    KINETRA_SHOWN(QString, Output)
    KINETRA_SHOWN(QString, CostText)
    KINETRA_SHOWN(bool, CraftButton)
    KINETRA_SHOWN(bool, affordable)

    KINETRA_SHOWN(bool, CraftingAnimationPopUp)
    KINETRA_ROWS(RevealSlots)
    KINETRA_SHOWN(QVariantMap, CraftedItem)
    KINETRA_SHOWN(bool, revealed)

public:
    using ItemsController::ItemsController;

    Q_INVOKABLE void AddItemToCombine(int ID);
    /// The slots count from 1.
    Q_INVOKABLE void RemoveItemToCombine(int choice);
    Q_INVOKABLE void CraftButtonPressed();
    Q_INVOKABLE void CloseAnimation() { CraftingAnimationPopUp = CraftingAnimationPopUp && !revealed; }

protected:
    void start() override { DrawCombiningItems(); }

private:
    void FillItems();
    void DrawCombiningItems();
    Routine CraftingAnimation();

    ItemList CurrentlyCombining;
};

} // namespace kinetra
