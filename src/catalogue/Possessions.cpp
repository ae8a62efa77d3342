/*
 * Changes and counts what a record owns. Equipment is a list of ids with one entry per unworn
 * copy, and worn pieces stand in a second list. Consumables are two parallel lists, ids and
 * counts, paired by index. Functions that can fail test everything before they change the record.
 */
#include "catalogue/Possessions.h"

#include "core/Numbers.h"

namespace kinetra {
namespace {

/// An id whose count a damaged save has lost still stands for one unit.
constexpr int countWhenLost = 1;

// Makes the counts as long as the ids: ids {4, 9} with counts {2} get counts {2, 1}. Surplus
// counts are cut off.
void alignCounts(LevelData& record)
{
    record.ConsumableItemsCounts.resize(record.ConsumableItemsIDs.size(), countWhenLost);
}

} // namespace

void giveEquipment(LevelData& record, int id)
{
    record.ItemsIDs << id;
}

bool takeEquipment(LevelData& record, int id)
{
    return record.ItemsIDs.removeOne(id);
}

int spareCopies(const LevelData& record, int id)
{
    return saturated(record.ItemsIDs.count(id));
}

int equipmentCount(const LevelData& record)
{
    return saturated(record.ItemsIDs.size() + record.EquippedItemsIDs.size());
}

void giveConsumable(LevelData& record, int id)
{
    // This must come before the append below, or the new count could land at the index of another
    // id.
    alignCounts(record);
    if (const qsizetype index = record.ConsumableItemsIDs.indexOf(id); index >= 0) {
        addTo(record.ConsumableItemsCounts[index], 1);
    } else {
        record.ConsumableItemsIDs << id;
        record.ConsumableItemsCounts << 1;
    }
}

bool takeConsumable(LevelData& record, int id, int amount)
{
    const qsizetype index = record.ConsumableItemsIDs.indexOf(id);
    if (index < 0 || amount < 0 || amount > consumableCount(record, id))
        return false;
    alignCounts(record);
    record.ConsumableItemsCounts[index] -= amount;
    // A used-up entry leaves both lists at the same index, which keeps the later pairs together.
    if (record.ConsumableItemsCounts[index] == 0) {
        record.ConsumableItemsIDs.removeAt(index);
        record.ConsumableItemsCounts.removeAt(index);
    }
    return true;
}

int consumableCount(const LevelData& record, int id)
{
    const qsizetype index = record.ConsumableItemsIDs.indexOf(id);
    return index < 0 ? 0 : record.ConsumableItemsCounts.value(index, countWhenLost);
}

bool giveTimedChest(LevelData& record)
{
    if (record.ChestsInventory.size() >= chestSlots)
        return false;
    record.ChestsInventory << "golden";
    return true;
}

} // namespace kinetra
