#pragma once

#include "items/ChestAdverts.h"
#include "items/ChestOpening.h"

namespace kinetra {

/// The panel of the golden chests that the daily quest gives, which unlock one at a time.
class ChestHandler : public ItemsController {
    KINETRA_COMPONENT
    KINETRA_SHOWN(bool, ChestsView)
    KINETRA_SHOWN(bool, ChestNotification)
    KINETRA_SHOWN(int, count)
    KINETRA_ROWS(places)
    /// The state of the running unlock in words; empty when none runs.
    KINETRA_SHOWN(QString, ChestText)
    KINETRA_SHOWN(double, unlockProgress)
    KINETRA_CHILD(kinetra::ChestOpening, opening)
    KINETRA_CHILD(kinetra::RewardedAdsOpenChest, advert)

public:
    ChestHandler(const Shell& shell, const Catalogue& catalogue)
        : ItemsController(shell, catalogue), opening(shell, catalogue), advert(shell)
    {
        connect(&advert, &RewardedAd::rewarded, this, &ChestHandler::LoadChests);
    }

    Q_INVOKABLE void OpenChests();
    Q_INVOKABLE void CloseChests() { ChestsView = false; }
    Q_INVOKABLE void StartOpen(int chestUnlocking);
    Q_INVOKABLE void Pickup();
    Q_INVOKABLE void closeChestResults() { opening.close(); }

    /// Shows the held chests and the unlock as the record has them now.
    void LoadChests();

Q_SIGNALS:
    /// A chest's contents are in the record.
    void opened();

protected:
    void start() override { UpdateProcess(); }

private:
    Routine UpdateProcess();
    void UpdateScreen();
};

} // namespace kinetra
