/*
 * Keeps the day's stock as a list of ids in which position gives the meaning: nine pieces, then
 * three consumables. offersOf is the single test of whether a stock is usable; takeStock stores
 * only what passes it, and ensureStock draws a new stock when the record's own fails. Sales are
 * remembered as ids in the record until resetShopDay clears them, and buy refuses an offer found
 * there.
 */
#include "items/rules/DailyShop.h"

#include "catalogue/Possessions.h"
#include "core/Calendar.h"
#include "core/Numbers.h"
#include "items/rules/Chests.h"
#include "items/rules/Trade.h"
#include "record/EventCounters.h"

namespace kinetra {

namespace {

constexpr int pieceOffers = 9;
constexpr int allOffers = 12;
// Three piece tables and one consumable table at three draws each make up the nine and the twelve
// above, so these constants must change together.
constexpr int offersPerTable = 3;

/// Draws different entries for as long as the table has any.
template <class Entry>
QList<int> drawOffers(const WeightedRandom<Entry>& table, Random& random)
{
    QList<int> ids;
    WeightedRandom<Entry> rest;
    while (ids.size() < offersPerTable) {
        // The copy starts empty, so the first pass fills it, and so does running out. A table of
        // two entries gives both, and then the third draw repeats one of them.
        if (rest.Count() == 0)
            rest = table;
        ids << rest.take(random)->id;
    }
    return ids;
}

} // namespace

QList<Offer> offersOf(const QList<int>& stock, const Catalogue& catalogue)
{
    // first() below needs at least this many entries.
    if (stock.size() < allOffers)
        return {};
    QList<Offer> offers;
    for (const int id : stock.first(allOffers)) {
        Offer offer;
        // The number of offers built so far is the position of this id: 0 to 8 are looked up as
        // pieces, 9 to 11 as consumables.
        if (offers.size() < pieceOffers)
            offer.piece = catalogue.itemDatabase.GetItemReference(id);
        else
            offer.consumable = catalogue.consumableDatabase.GetItemReference(id);
        // One unknown id voids the whole stock, since leaving it out would shift the later ids to
        // other positions.
        if (!offer.piece && !offer.consumable)
            return {};
        offers << offer;
    }
    return offers;
}

QList<int> chooseRandomDailyItems(const Catalogue& catalogue, Random& random)
{
    QList<int> stock;
    // Pieces must come before consumables, because offersOf tells them apart by position.
    for (const char* table : {"DailyShopWeaponsIndex", "DailyShopArmourIndex", "DailyShopAccessoriesIndex"})
        stock << drawOffers(catalogue.itemTables[table], random);
    return stock << drawOffers(catalogue.consumableTables["DailyShopConsumables"], random);
}

bool takeStock(LevelData& record, const QList<int>& stock, const Catalogue& catalogue)
{
    if (offersOf(stock, catalogue).isEmpty())
        return false;
    // The stock may be the record's own list, as ensureStock passes it; first() builds a new list
    // before the assignment.
    record.DailyShopItems = stock.first(allOffers);
    return true;
}

void ensureStock(LevelData& record, const Catalogue& catalogue, Random& random)
{
    // A save may hold a whole stock as a server sent it, before only the offers were kept.
    if (!takeStock(record, record.DailyShopItems, catalogue))
        record.DailyShopItems = chooseRandomDailyItems(catalogue, random);
}

void resetShopDay(LevelData& record, QDate today)
{
    // Leaving early keeps the sold marks and the chest count when the shop is loaded again on the
    // same day.
    if (record.LastDayShopUpdated == weekdayName(today))
        return;
    record.DailyChestsLeft = dailyChests;
    record.BoughtItems.clear();
    record.LastDayShopUpdated = weekdayName(today);
}

bool isSold(const LevelData& record, const Offer& offer)
{
    return record.BoughtItems.contains(offer.id());
}

bool canAfford(const LevelData& record, const Offer& offer)
{
    return shopPrice(record, offer.price()) <= asFloat(record.Money);
}

Result<Done, PurchaseRefusal> buy(LevelData& record, const Offer& offer)
{
    if (isSold(record, offer))
        return PurchaseRefusal::Sold;
    // The check uses the exact price and the charge drops the fraction: at 99.5 the player needs
    // 100 coins and pays 99.
    if (!canAfford(record, offer) || !spendCoins(record, truncated(shopPrice(record, offer.price()))))
        return PurchaseRefusal::TooFewCoins;

    if (offer.piece)
        giveEquipment(record, offer.id());
    else
        giveConsumable(record, offer.id());
    record.BoughtItems << offer.id();
    countEvent(record, EventChallengeIndex::ShopPurchase);
    return Done{};
}

} // namespace kinetra
