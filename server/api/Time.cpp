/*
 * Converts times between database columns and the texts that the game reads.
 */
#include "server/api/Time.h"

#include "core/Json.h"

#include <QDateTime>
#include <QTimeZone>

namespace kinetra::server {

void readColumn(const QVariant& column, Moment& moment)
{
    // A null column leaves the moment unset, which toJson writes as the empty text.
    if (!column.isNull())
        moment.secondsSince1970 = column.toLongLong();
}

void readColumn(const QVariant& column, TimeLeft& left)
{
    // A deadline that has passed counts as zero.
    left.seconds = std::max<qint64>(column.toLongLong(), 0);
}

QByteArray toJson(const Moment& moment)
{
    // Qualified, because the overloads here hide those of the outer namespace.
    if (!moment.secondsSince1970)
        return kinetra::toJson(QString());
    const auto time = QDateTime::fromSecsSinceEpoch(*moment.secondsSince1970, QTimeZone::utc());
    return kinetra::toJson(time.date().toString(Qt::ISODate) + ' ' + time.time().toString(Qt::ISODate));
}

QByteArray toJson(const TimeLeft& left)
{
    // 93,900 seconds give 1 day, 2 hours and 5 minutes.
    return kinetra::toJson(QString("%1 Days %2 Hours %3 Minutes")
                               .arg(left.seconds / day)
                               .arg(left.seconds % day / hour)
                               .arg(left.seconds % hour / minute));
}

} // namespace kinetra::server
