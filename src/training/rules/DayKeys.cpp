#include "training/rules/DayKeys.h"

#include "core/Calendar.h"
#include "training/rules/EventChallenges.h"

namespace kinetra {

void turnDayKeys(LevelData& record, QDate today)
{
    const int lastTurned = record.LastDayRefreshed.toInt();
    if (const int gap = today.dayOfYear() - lastTurned; gap != 0) {
        // After a week away, or a turn of the year, even today's name stands for an earlier day.
        const bool longAgo = lastTurned > 0 && (gap >= 7 || gap < 0);
        for (QString* key :
             {&record.LastDayShopUpdated, &record.LastDayDungeonUpdated, &record.LastDayViewed}) {
            if (longAgo || *key != weekdayName(today))
                key->clear();
        }
    }
    refreshEventChallenges(record, today);
}

} // namespace kinetra
