/*
 * Answers which goods the daily shop may offer, and keeps the one shared catalogue of the
 * compiled-in content.
 */
#include "catalogue/Catalogue.h"

#include <set>

namespace kinetra {
namespace {

template <class Entry>
QList<int> idsIn(const Named<WeightedRandom<Entry>>& tables, const QStringList& names)
{
    // The set sorts the ids and drops repeats: tables with 7, 3 and 3, 9 give 3, 7, 9.
    std::set<int> ids;
    for (const QString& name : names) {
        for (const auto& pair : tables[name].list)
            ids.insert(pair.entry->id);
    }
    return {ids.begin(), ids.end()};
}

} // namespace

QList<int> Catalogue::shopEquipmentIds() const
{
    return idsIn(itemTables, {"DailyShopWeaponsIndex", "DailyShopArmourIndex", "DailyShopAccessoriesIndex"});
}

QList<int> Catalogue::shopConsumableIds() const
{
    return idsIn(consumableTables, {"DailyShopConsumables"});
}

const Catalogue& shippedCatalogue()
{
    // C++ initialises a local static once, even if several threads arrive together; later calls
    // return the same object, so references and pointers into it stay valid.
    static const Catalogue catalogue = shipped(Catalogue::load(shippedContent()));
    return catalogue;
}

} // namespace kinetra
