#pragma once

#include "core/Random.h"

#include <vector>

namespace kinetra {

struct Enemy;
struct Item;
struct ShopItem;

/// A table of catalogue records to draw from. The weights are relative, and a record may stand in it twice.
template <class Entry>
struct WeightedRandom {
    struct Pair {
        const Entry* entry;
        float weight;
    };

    std::vector<Pair> list;

    void Add(const Entry* entry, float weight) { list.push_back({entry, weight}); }
    int Count() const { return static_cast<int>(list.size()); }

    /// Null when the table is empty.
    const Entry* GetRandom(Random& random) const
    {
        float total = 0;
        for (const Pair& pair : list)
            total += pair.weight;

        const float target = total * random.unit();
        float reached = 0;
        for (const Pair& pair : list) {
            reached += pair.weight;
            if (reached >= target)
                return pair.entry;
        }
        return nullptr;
    }

    /// Draws without replacement: the record leaves the table, however often it stood in it.
    const Entry* take(Random& random)
    {
        const Entry* drawn = GetRandom(random);
        std::erase_if(list, [drawn](const Pair& pair) { return pair.entry == drawn; });
        return drawn;
    }
};

using WeightedRandomList = WeightedRandom<Item>;
using WeightedRandomConsumable = WeightedRandom<ShopItem>;
using WeightedRandomEnemy = WeightedRandom<Enemy>;

} // namespace kinetra
