#pragma once

#include "catalogue/Catalogue.h"
#include "record/LevelData.h"

#include <QDate>

namespace kinetra {

/// One place in the day's stock: either a piece or a consumable.
struct Offer {
    const Item* piece = nullptr;
    const ShopItem* consumable = nullptr;

    int id() const { return piece ? piece->id : consumable->id; }
    int price() const { return piece ? piece->value : consumable->price; }
};

/// Nine pieces and then three consumables. Empty when the stock is short or names an unknown id.
QList<Offer> offersOf(const QList<int>& stock, const Catalogue& catalogue);

/// A stock for a player who has never had one from the server.
QList<int> chooseRandomDailyItems(const Catalogue& catalogue, Random& random);

/// Keeps of a stock only the day's offers, the rest being unused. False, and nothing changes, if those are
/// not usable.
bool takeStock(LevelData& record, const QList<int>& stock, const Catalogue& catalogue);

/// Keeps the offers of the stock that the record holds if they are usable, and draws a stock if not.
void ensureStock(LevelData& record, const Catalogue& catalogue, Random& random);

/// On another weekday than the last visit's, the offers and the daily chests are to be had again.
void resetShopDay(LevelData& record, QDate today);

bool isSold(const LevelData& record, const Offer& offer);
bool canAfford(const LevelData& record, const Offer& offer);

enum class PurchaseRefusal { Sold, TooFewCoins };
Result<Done, PurchaseRefusal> buy(LevelData& record, const Offer& offer);

} // namespace kinetra
