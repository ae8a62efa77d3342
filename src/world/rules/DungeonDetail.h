#pragma once

#include "fight/rules/Dungeon.h"

namespace kinetra {

inline constexpr int topDropCount = 3;

/// What the map tells of a dungeon, and asks for it.
struct DungeonDetail {
    QString name;
    QString key; ///< "Training", a rank such as "D-Rank", or a special's own word.
    QString backdrop;
    int price = 0;
    bool showsPrice = false;
    QString topDrops; ///< An item list, of which three are shown from `firstDrop` on.
    int firstDrop = 0;
    QString description;

    KINETRA_FIELDS(name, key, backdrop, price, showsPrice, topDrops, firstDrop, description)
};

using DungeonDetailTable = std::vector<DungeonDetail>;

Result<DungeonDetailTable, ContentMistake>
loadDungeonDetails(const ContentFiles& files, const Catalogue& catalogue, const DungeonRunTable& dungeons);
const DungeonDetailTable& shippedDungeonDetails();

} // namespace kinetra
