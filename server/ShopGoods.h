#pragma once

#include <QList>

namespace kinetra {
struct Catalogue;
}

namespace kinetra::server {

/// The ids that the daily stock is drawn from, each list ordered from the cheapest to the dearest.
struct ShopGoods {
    QList<int> equipment;
    QList<int> consumables;
};

ShopGoods shopGoods(const Catalogue& catalogue);

} // namespace kinetra::server
