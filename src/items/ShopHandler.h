/*
 * Holds what the shop screen remembers between calls: the offers behind the rows and the one offer
 * opened for reading. Starting or restocking fills the list through a coroutine, viewing picks
 * from it, and buying acts on what was picked, so a purchase needs a view before it.
 */
#pragma once

#include "items/CoinConverter.h"
#include "items/RankChest.h"
#include "items/ShopChests.h"
#include "items/rules/DailyShop.h"

namespace kinetra {

/// The shop: the day's twelve offers, and the counters beside them.
class ShopHandler : public ItemsController {
    KINETRA_COMPONENT
    KINETRA_ROWS(ItemDisplaySlots)
    KINETRA_SHOWN(bool, DescriptionBox)
    KINETRA_SHOWN(QVariantMap, viewed)
    KINETRA_SHOWN(QString, ItemPrice)
    KINETRA_SHOWN(bool, RewardPopUp)
    KINETRA_CUE(notEnoughMoney)
    KINETRA_SHOWN(QString, message)
    KINETRA_CHILD(kinetra::ShopChests, chests)
    KINETRA_CHILD(kinetra::RankChest, rankChest)
    KINETRA_CHILD(kinetra::CoinConverter, converter)

public:
    ShopHandler(const Shell& shell, const Catalogue& catalogue);

    Q_INVOKABLE void ViewDailyItem(int choice);
    Q_INVOKABLE void closeItemDescription() { DescriptionBox = false; }
    Q_INVOKABLE void BuyDailyItem();
    Q_INVOKABLE void AcceptRewardScreen() { RewardPopUp = false; }

    /// Puts out the new day's goods.
    void restock();

protected:
    void start() override;

private:
    Routine StartProcess();
    Routine GetShopItems();
    void DisplayDailyItems();
    void NotEnoughMoney(const QString& text);

    // Replaced as a whole by StartProcess; the index that ViewDailyItem receives refers to this
    // list.
    QList<Offer> m_offers;
    // Empty until an offer is first viewed. Closing the description only hides the box and leaves
    // this set.
    std::optional<Offer> m_open;
};

} // namespace kinetra
