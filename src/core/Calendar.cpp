/*
 * Turns weekdays, time stamps and durations into text that doesn't depend on the user's language,
 * and reads time stamps back.
 */
#include "core/Calendar.h"

#include <QLocale>

#include <algorithm>

namespace kinetra {

QString weekdayName(int dayOfWeek)
{
    return QLocale::c().dayName(dayOfWeek);
}

QString weekdayName(QDate date)
{
    return weekdayName(date.dayOfWeek());
}

QString toTimeStamp(const QDateTime& time)
{
    // ISODate writes no offset for a plain local time, so the same instant is first given a fixed
    // one.
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate);
}

std::optional<QDateTime> fromTimeStamp(const QString& stamp)
{
    const QDateTime time = QDateTime::fromString(stamp, Qt::ISODate);
    return time.isValid() ? std::optional(time) : std::nullopt;
}

QString clockText(qint64 seconds)
{
    seconds = std::max<qint64>(seconds, 0);
    // 3725 seconds give "01:02:05", and 360000 give "100:00:00".
    return QString::asprintf("%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace kinetra
