#pragma once

#include "catalogue/Possessions.h"
#include "items/rules/Chests.h"

#include <QDateTime>
#include <chrono>

namespace kinetra {

inline constexpr std::chrono::minutes unlockTime = std::chrono::hours(2);

int heldChests(const LevelData& record);

/// The slot, from 1, whose chest is unlocking or unlocked; 0 for none.
int unlockingSlot(const LevelData& record);

/// False while another chest unlocks, and for a slot without a chest.
bool startUnlock(LevelData& record, int slot, const QDateTime& now);

/// The whole minutes since the unlock began, up to `unlockTime`.
std::chrono::minutes unlockElapsed(const LevelData& record, const QDateTime& now);

/// Marks the chest as ready once its time is up.
void advanceUnlock(LevelData& record, const QDateTime& now);

/// Whether a chest is held and none is ready yet.
bool canHastenUnlock(const LevelData& record);

/// An advert's reward: a chest is ready at once.
void hastenUnlock(LevelData& record);

/// None unless a chest is ready.
std::optional<ChestContents> openTimedChest(LevelData& record, const Catalogue& catalogue, Random& random);

} // namespace kinetra
