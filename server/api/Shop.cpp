#include "server/api/Shop.h"

#include "core/Random.h"
#include "server/api/Time.h"

#include <array>

namespace kinetra::server {

namespace {

constexpr int piecesOnOffer = 9;
constexpr int consumablesOnOffer = 3;
constexpr std::array neverSold{44, 138};

/// Cuts the goods into as many shelves as there are offers and takes one from each, so that every day has
/// something for a newcomer's purse and something to save up for.
///
/// The game remembers a purchase by its number alone, whatever its kind, so no number is offered twice.
void addOffers(QList<int>& stock, const QList<int>& goods, int offers, Random& dice)
{
    const int size = saturated(goods.size());
    for (int shelf = 0; shelf < offers; ++shelf) {
        const int drawn = dice.between(size * shelf / offers, size * (shelf + 1) / offers - 1);
        for (int step = 0; step < size; ++step) {
            const int id = goods[(drawn + step) % size];
            if (!stock.contains(id) && std::ranges::count(neverSold, id) == 0) {
                stock << id;
                break;
            }
        }
    }
}

} // namespace

Reply showShopStock(const Call& call)
{
    SeededRandom dice(call.now / day);
    QList<int> stock;
    // The consumables are fewer, so they choose first, though the game wants them last.
    addOffers(stock, call.options.goods.consumables, consumablesOnOffer, dice);
    addOffers(stock, call.options.goods.equipment, piecesOnOffer, dice);
    if (stock.size() != piecesOnOffer + consumablesOnOffer)
        throw Refusal{Status::Unavailable, "The shop has too few goods."};

    std::rotate(stock.begin(), stock.begin() + consumablesOnOffer, stock.end());
    return jsonReply(stock);
}

} // namespace kinetra::server
