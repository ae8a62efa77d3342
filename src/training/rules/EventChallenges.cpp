/*
 * Holds the day's event challenges and pays their keys, dropping counts and claims together when
 * LastDayRefreshed no longer matches the day. turnDayKeys reads that stamp before it calls
 * refreshEventChallenges, because the refresh overwrites it.
 */
#include "training/rules/EventChallenges.h"

#include "core/Log.h"
#include "core/Numbers.h"

namespace kinetra {

void refreshEventChallenges(LevelData& record, QDate today)
{
    if (const QString day = QString::number(today.dayOfYear()); record.LastDayRefreshed != day) {
        log::debug(day + " needs to equal : " + record.LastDayRefreshed);
        record.EventChallengeCountList.clear();
        record.EventChallengeClaimedList.clear();
        record.LastDayRefreshed = day;
    }
    ensureEventCounters(record);
}

bool canClaimEventChallenge(const LevelData& record, std::span<const EventChallenge> challenges, int index)
{
    // An index beyond the claimed list reads as already claimed, so it is refused before
    // `challenges` is indexed.
    return !record.EventChallengeClaimedList.value(index, true) &&
           record.EventChallengeCountList.value(index) >= challenges[index].requirement;
}

void claimEventChallenge(LevelData& record, std::span<const EventChallenge> challenges, int index)
{
    if (!canClaimEventChallenge(record, challenges, index))
        return;
    record.EventChallengeClaimedList[index] = true;
    addTo(record.KeysOwned, eventChallengeKeys[index]);
}

} // namespace kinetra
