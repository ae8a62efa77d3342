#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace kinetra {

/// "Monday" for 1 to "Sunday" for 7, in every locale: the record keys its days by these names.
QString weekdayName(int dayOfWeek);
QString weekdayName(QDate date);

/// The form in which the record stores the start of a real-time timer. It carries the offset from UTC, so
/// that the time elapsed stays true when daylight saving time changes.
QString toTimeStamp(const QDateTime& time);

/// None for a text that is empty or no time stamp.
std::optional<QDateTime> fromTimeStamp(const QString& stamp);

/// "01:02:03". The hours do not wrap, and a negative time counts as none.
QString clockText(qint64 seconds);

} // namespace kinetra
