/*
 * Turns a spare piece into the one that a table of id ranges assigns to it. startForge takes the
 * rank's material and hands out a set of exercises; finishForge swaps the piece once they are all
 * done. The material is spent at the start, and finishing charges nothing more.
 */
#include "items/rules/Forging.h"

#include "catalogue/Possessions.h"
#include "record/Purse.h"

#include <algorithm>

namespace kinetra {

namespace {

// A range of ids, both ends included, whose results lie `shift` ids further on.
struct Upgrade {
    int first;
    int last;
    int shift;
};

// A negative shift leads to a lower id: 82 - 81 gives 1. Ids in the gaps, such as 98 to 107, can't
// be forged.
constexpr Upgrade upgrades[]{{17, 81, 16},  {82, 97, -81}, {108, 148, 10}, {149, 158, -51},
                             {163, 164, 6}, {165, 180, 4}, {181, 184, -22}};

/// Each retired piece lives on under the next id.
int currentId(int id)
{
    return isRetiredItem(id) ? id + 1 : id;
}

} // namespace

std::optional<int> forgedId(int id)
{
    for (const Upgrade& upgrade : upgrades) {
        // Retired ids are replaced twice: before the shift for the piece itself, and after it for
        // the result.
        if (id >= upgrade.first && id <= upgrade.last)
            return currentId(currentId(id) + upgrade.shift);
    }
    return std::nullopt;
}

ForgeSet forgeSet(Rank rank)
{
    // Five entries, one a rank; at() throws for a rank beyond them.
    constexpr std::array skippingSeconds{30, 60, 90, 120, 180};
    const int more = 10 * static_cast<int>(rank);
    return {{{"pushups", 5, 20 + more},
             {"situps", 5, 30 + more},
             {"squats", 5, 20 + more},
             {"skipping", 30, skippingSeconds.at(indexOf(rank))}}};
}

qint64 missingMaterial(const LevelData& record, Rank rank)
{
    // With 30 in hand 20 are missing; with 80 the difference is negative and becomes 0.
    return std::max<qint64>(qint64{forgingMaterials} - material(record, rank), 0);
}

std::optional<ForgeSet> startForge(LevelData& record, Rank rank)
{
    if (!pay(material(record, rank), forgingMaterials))
        return std::nullopt;
    return forgeSet(rank);
}

bool finishForge(LevelData& record, int id, const ForgeSet& set)
{
    const auto result = forgedId(id);
    // Taking the piece comes last, because it is the only one of these conditions that changes the
    // record.
    if (!result || !std::ranges::all_of(set, &ForgeExercise::reached) || !takeEquipment(record, id))
        return false;
    giveEquipment(record, *result);
    return true;
}

} // namespace kinetra
