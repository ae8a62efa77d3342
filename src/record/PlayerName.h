#pragma once

#include <QList>
#include <QString>

namespace kinetra {

/// A player's name has at most this many characters, as Unicode counts them. The server holds every new name
/// to it, so a reply that names a player at greater length is none of the server's.
constexpr qsizetype longestName = 32;

inline bool fitsAName(const QString& text)
{
    // A character beyond Unicode's first plane takes two units of a QString.
    return text.size() <= longestName ||
           (text.size() <= 2 * longestName && text.toUcs4().size() <= longestName);
}

} // namespace kinetra
