/*
 * Counts the day's event challenges in the record, sizing both lists first so that indexing stays
 * in range.
 */
#include "record/EventCounters.h"

#include "core/Numbers.h"

namespace kinetra {

void ensureEventCounters(LevelData& record)
{
    // Growing appends zeros and keeps existing counts.
    record.EventChallengeCountList.resize(eventChallengeCount);
    record.EventChallengeClaimedList.resize(eventChallengeCount);
}

void countEvent(LevelData& record, EventChallengeIndex event)
{
    ensureEventCounters(record);
    addTo(record.EventChallengeCountList[static_cast<int>(event)], 1);
}

} // namespace kinetra
