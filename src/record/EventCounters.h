#pragma once

#include "record/LevelData.h"

namespace kinetra {

/// The five things that a day's event challenges count; also the index into their two lists.
enum class EventChallengeIndex { DungeonEntry, AllSideChallenges, ChestOpen, DungeonWin, ShopPurchase };

inline constexpr int eventChallengeCount = 5;

/// Gives both lists their five entries. They are empty until the home screen first starts.
void ensureEventCounters(LevelData& record);

void countEvent(LevelData& record, EventChallengeIndex event);

} // namespace kinetra
