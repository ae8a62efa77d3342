/*
 * Unlocks one held chest at a time against the clock. startUnlock notes the slot and the time,
 * advanceUnlock marks the chest as ready once enough time has passed, and openTimedChest clears
 * those marks and gives the contents. Progress is worked out from the stored start, so it also
 * counts time when nothing calls this code, but the mark itself waits for a call to advanceUnlock
 * or hastenUnlock.
 */
#include "items/rules/TimedChests.h"

#include "core/Calendar.h"
#include "core/Numbers.h"

namespace kinetra {

int heldChests(const LevelData& record)
{
    return std::min(saturated(record.ChestsInventory.size()), chestSlots);
}

int unlockingSlot(const LevelData& record)
{
    // A slot outside the held chests is pulled into range: 5 with three chests held counts as 3,
    // and any slot with none held as 0.
    return std::clamp(record.OpeningChest, 0, heldChests(record));
}

bool startUnlock(LevelData& record, int slot, const QDateTime& now)
{
    if (unlockingSlot(record) != 0 || slot < 1 || slot > heldChests(record))
        return false;
    record.OpeningChest = slot;
    record.TimeOpened = toTimeStamp(now);
    return true;
}

std::chrono::minutes unlockElapsed(const LevelData& record, const QDateTime& now)
{
    // Part minutes are dropped, so 119 seconds count as 1. A missing start reads as now and gives
    // 0, as does a clock set back, through the clamp below.
    const std::chrono::minutes elapsed(fromTimeStamp(record.TimeOpened).value_or(now).secsTo(now) / 60);
    return std::clamp(elapsed, std::chrono::minutes::zero(), unlockTime);
}

void advanceUnlock(LevelData& record, const QDateTime& now)
{
    if (record.chestOpened)
        return;
    // An unlock whose start a damaged save has lost would otherwise block every chest for good.
    if (unlockingSlot(record) != 0 && !fromTimeStamp(record.TimeOpened))
        record.TimeOpened = toTimeStamp(now);
    // Equality is enough because unlockElapsed never exceeds unlockTime.
    record.chestOpened = unlockElapsed(record, now) == unlockTime;
}

bool canHastenUnlock(const LevelData& record)
{
    // No unlock need have begun; holding a chest is enough.
    return heldChests(record) > 0 && !record.chestOpened;
}

void hastenUnlock(LevelData& record)
{
    if (canHastenUnlock(record))
        record.chestOpened = true;
}

std::optional<ChestContents> openTimedChest(LevelData& record, const Catalogue& catalogue, Random& random)
{
    if (!record.chestOpened || heldChests(record) == 0)
        return std::nullopt;
    record.ChestsInventory.removeFirst();
    record.OpeningChest = 0;
    record.TimeOpened.clear();
    record.chestOpened = false;
    return giveChest(record, timedChest, catalogue, random);
}

} // namespace kinetra
