/*
 * Loads the dungeon details and checks them against the dungeons and item lists that they name.
 * The first use of shippedDungeonDetails loads the shipped table, and later calls return the same
 * one.
 */
#include "world/rules/DungeonDetail.h"

namespace kinetra {

Result<DungeonDetailTable, ContentMistake>
loadDungeonDetails(const ContentFiles& files, const Catalogue& catalogue, const DungeonRunTable& dungeons)
{
    ContentReader reader(files);
    auto details = reader.records<DungeonDetail>("dungeon-details.json", [&](const DungeonDetail& detail) {
        reader.require(findDungeon(dungeons, detail.name), "there is no dungeon \"%1\"", detail.name);
        reader.require(detail.price >= 0, "the price must not be below 0");
        const ItemList* drops = catalogue.itemLists.find(detail.topDrops);
        // The null test must come before the size is read. A list of 6 allows firstDrop from 0 to
        // 3; a list shorter than three makes the signed limit negative, so no value passes.
        reader.require(drops && detail.firstDrop >= 0 &&
                           detail.firstDrop <= std::ssize(*drops) - topDropCount,
                       "there is no item list \"%1\" with three items from firstDrop on", detail.topDrops);
    });
    if (reader.mistake())
        return *reader.mistake();
    return details;
}

const DungeonDetailTable& shippedDungeonDetails()
{
    static const DungeonDetailTable details =
        shipped(loadDungeonDetails(shippedContent(), shippedCatalogue(), shippedDungeons()));
    return details;
}

} // namespace kinetra
