/*
 * Offers the view three chests side by side, each with its own row, its own opening and calls to
 * open it and to close its results. The golden and wooden ones also have an info box and share
 * buyAndOpen(), while the daily one goes through OpenDaily(). As each opening keeps its own state,
 * the reveal of one chest doesn't block another.
 */
#pragma once

#include "items/ChestAdverts.h"
#include "items/ChestOpening.h"

namespace kinetra {

/// The shop's golden, wooden and daily chests.
class ShopChests : public ItemsController {
    KINETRA_COMPONENT
    KINETRA_SHOWN(QVariantMap, golden)
    KINETRA_SHOWN(QVariantMap, wooden)
    KINETRA_SHOWN(QVariantMap, daily)
    KINETRA_SHOWN(bool, goldenAffordable)
    KINETRA_SHOWN(bool, woodenAffordable)
    KINETRA_SHOWN(bool, goldenChestInfo)
    KINETRA_SHOWN(bool, woodenChestInfo)
    KINETRA_SHOWN(bool, dailyUnlocked)
    KINETRA_SHOWN(QString, DailyChestText)
    KINETRA_CHILD(kinetra::ChestOpening, openingGoldenChest)
    KINETRA_CHILD(kinetra::ChestOpening, openingWoodenChest)
    KINETRA_CHILD(kinetra::ChestOpening, openingDailyChest)
    KINETRA_CHILD(kinetra::RewardedAdsDailyChest, advert)

public:
    // The openings are controllers themselves, so each is given the shell and the catalogue.
    ShopChests(const Shell& shell, const Catalogue& catalogue)
        : ItemsController(shell, catalogue), openingGoldenChest(shell, catalogue),
          openingWoodenChest(shell, catalogue), openingDailyChest(shell, catalogue), advert(shell)
    {
    }

    Q_INVOKABLE void ViewGoldenChest() { goldenChestInfo = true; }
    Q_INVOKABLE void CloseGoldenChest() { goldenChestInfo = false; }
    // The kind, the info box and the opening must belong to the same chest: the first is paid for,
    // the second shut and the third played.
    Q_INVOKABLE void OpenGoldenChest() { buyAndOpen(goldenChest, goldenChestInfo, openingGoldenChest); }
    Q_INVOKABLE void closeGoldChestResults() { openingGoldenChest.close(); }

    Q_INVOKABLE void ViewWoodenChest() { woodenChestInfo = true; }
    Q_INVOKABLE void CloseWoodenChest() { woodenChestInfo = false; }
    Q_INVOKABLE void OpenWoodenChest() { buyAndOpen(woodenChest, woodenChestInfo, openingWoodenChest); }
    Q_INVOKABLE void closeWoodenChestResults() { openingWoodenChest.close(); }

    Q_INVOKABLE void OpenDaily();
    Q_INVOKABLE void closeDailyChestResults() { openingDailyChest.close(); }

Q_SIGNALS:
    // Carries the words for the player, such as "Not Enough Money"; no reveal has been started
    // then.
    void refused(const QString& message);

protected:
    void start() override;
    void frame() override;

private:
    void buyAndOpen(const ChestKind& kind, Shown<bool>& info, ChestOpening& opening);
};

} // namespace kinetra
