#pragma once

#include <QByteArray>
#include <QVariant>

#include <optional>

namespace kinetra::server {

inline constexpr qint64 minute = 60;
inline constexpr qint64 hour = 60 * minute;
inline constexpr qint64 day = 24 * hour;
inline constexpr qint64 week = 7 * day;

/// Travels as "2026-03-02 08:00:00" in UTC, or as the empty text for something that has not happened yet.
struct Moment {
    std::optional<qint64> secondsSince1970;
};

/// Travels as "0 Days 1 Hours 5 Minutes", rounded down.
struct TimeLeft {
    qint64 seconds = 0;
};

void readColumn(const QVariant& column, Moment& moment);
void readColumn(const QVariant& column, TimeLeft& left);

QByteArray toJson(const Moment& moment);
QByteArray toJson(const TimeLeft& left);

} // namespace kinetra::server
