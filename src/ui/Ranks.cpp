/*
 * Takes a rank's colour from the parsed rank, but its letters from the text alone, up to the first
 * hyphen.
 */
#include "ui/Ranks.h"

#include "record/Rank.h"

namespace kinetra {

QColor Ranks::colour(const QString& rank, const QColor& otherwise)
{
    const auto known = parseRank(rank);
    return known ? QColor::fromRgb(rankColour(*known)) : otherwise;
}

QString Ranks::letters(const QString& rank)
{
    return rank.endsWith("-Rank") ? rank.section('-', 0, 0) : "?";
}

} // namespace kinetra
