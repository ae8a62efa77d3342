#pragma once

#include "items/ChestAdverts.h"
#include "items/ChestOpening.h"
#include "items/rules/Chests.h"

namespace kinetra {

/// The shop's chest of the player's own rank, to be had once a day.
class RankChest : public ItemsController {
    KINETRA_COMPONENT
    KINETRA_SHOWN(bool, offered)
    KINETRA_SHOWN(bool, openedToday)
    KINETRA_SHOWN(bool, affordable)
    KINETRA_SHOWN(QVariantMap, chest)
    KINETRA_SHOWN(bool, RankChestInfo)
    KINETRA_SHOWN(QString, ChestRankName)
    KINETRA_SHOWN(QString, OpeningCostText)
    KINETRA_SHOWN(QString, RankChestInfoText)
    KINETRA_SHOWN(QString, CoinsRecievedText)
    KINETRA_SHOWN(QString, GemsRecievedText)
    KINETRA_CHILD(kinetra::ChestOpening, opening)
    KINETRA_CHILD(kinetra::RewardedAdsRankChest, advert)

public:
    RankChest(const Shell& shell, const Catalogue& catalogue)
        : ItemsController(shell, catalogue), opening(shell, catalogue), advert(shell, *this)
    {
    }

    Q_INVOKABLE void ViewRankChest() { RankChestInfo = true; }
    Q_INVOKABLE void CloseRankChestView() { RankChestInfo = false; }
    Q_INVOKABLE void OpenRankChest();
    Q_INVOKABLE void CloseRankChestResults() { opening.close(); }

    /// What the chest paid on this visit of the shop; nothing before it is opened.
    const RankChestPrize& paid() const { return m_paid; }
    void showPayment(const RankChestPrize& payment);

protected:
    void start() override;
    void frame() override;

private:
    int OpeningCost = 0;
    RankChestPrize m_paid{};
};

} // namespace kinetra
