/*
 * Takes the shop's ids from the catalogue, then sorts equipment by value and consumables by price.
 */
#include "server/ShopGoods.h"

#include "catalogue/Catalogue.h"

namespace kinetra::server {

ShopGoods shopGoods(const Catalogue& catalogue)
{
    ShopGoods goods{catalogue.shopEquipmentIds(), catalogue.shopConsumableIds()};
    // The sort is stable, so ids of equal value keep the catalogue's order.
    std::ranges::stable_sort(goods.equipment, {},
                             [&](int id) { return catalogue.itemDatabase.GetItemReference(id)->value; });
    std::ranges::stable_sort(goods.consumables, {}, [&](int id) {
        return catalogue.consumableDatabase.GetItemReference(id)->price;
    });
    return goods;
}

} // namespace kinetra::server
