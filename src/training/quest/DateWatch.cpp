/*
 * Turns the day keys at each start and on a date change, but emits turned() only for the latter;
 * while held() is true, the change waits for a later frame.
 */
#include "training/quest/DateWatch.h"

#include "training/rules/DayKeys.h"

namespace kinetra {

void DateWatch::frame()
{
    if (m_date == today() || held())
        return;
    turn();
    Q_EMIT turned();
}

void DateWatch::turn()
{
    m_date = today();
    turnDayKeys(record(), m_date);
}

} // namespace kinetra
