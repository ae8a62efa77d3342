/*
 * Prices and settles sales, coin payments and the exchange of coins for gems, with the borne title
 * shifting the rates. Each trade takes what the player gives before it pays out, and stops if that
 * fails.
 */
#include "items/rules/Trade.h"

#include "catalogue/Possessions.h"
#include "core/Numbers.h"
#include "record/Purse.h"
#include "record/TitleEffect.h"

namespace kinetra {

namespace {

float titleBuff(const LevelData& record, TitleEffect effect)
{
    // A title with another effect counts as 0, which leaves the plain rate.
    return titleEffect(record) == effect ? record.titleMultiplyer : 0;
}

} // namespace

int sellValue(const LevelData& record, int price)
{
    // Half the price without a bonus; a buff of 0.25 raises a price of 100 from 50 to 75.
    return truncated((titleBuff(record, TitleEffect::SellingBonus) + 0.5F) * asFloat(price));
}

bool sellPiece(LevelData& record, const Item& piece)
{
    if (!takeEquipment(record, piece.id))
        return false;
    addTo(record.Money, sellValue(record, piece.value));
    return true;
}

bool sellConsumable(LevelData& record, const ShopItem& consumable, int amount)
{
    if (!takeConsumable(record, consumable.id, amount))
        return false;
    // The fraction is dropped for each copy before multiplying: four at price 15 bring 4 x 7 = 28
    // coins, not 30.
    addTo(record.Money, product(sellValue(record, consumable.price), amount));
    return true;
}

bool spendCoins(LevelData& record, int coins)
{
    if (!pay(record.Money, coins))
        return false;
    record.coinsSpent += asFloat(coins);
    return true;
}

float shopPrice(const LevelData& record, int price)
{
    // A discount above 1 would make the price negative, so it stops at 0.
    return std::max(0.0F, (1 - titleBuff(record, TitleEffect::ShopDiscount)) * asFloat(price));
}

int gemsFor(const LevelData& record, int coins)
{
    // The shop discount works here as extra gems: a buff of 0.25 turns 100 gems into 125. A
    // fraction of a gem is dropped.
    return truncated(asFloat(coins) / coinsPerGem * (titleBuff(record, TitleEffect::ShopDiscount) + 1));
}

bool convertCoins(LevelData& record, int coins)
{
    if (!spendCoins(record, coins))
        return false;
    addTo(record.Gems, gemsFor(record, coins));
    return true;
}

} // namespace kinetra
