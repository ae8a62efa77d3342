/*
 * Rounds shares to percentages and turns numbers into text that does not depend on the locale.
 */
#include "core/Numbers.h"

#include <cmath>

namespace kinetra {

QString formatted(float value)
{
    // Adding 0 turns a negative zero into a plain one.
    return QString::number(value + 0.0F, 'G', 7);
}

float percent(float share)
{
    return static_cast<float>(std::round(double{share} * 100'000) / 1000);
}

QString ordinal(int place)
{
    // A tens digit of 1 overrides the last digit: 12 gives 0 and so "th", while 22 gives 2 and
    // "nd".
    const int last = place / 10 % 10 == 1 ? 0 : place % 10;
    return QString::number(place) + (last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th");
}

QString outOf(int value, int maximum)
{
    return QString("%1/%2").arg(value).arg(maximum);
}

} // namespace kinetra
