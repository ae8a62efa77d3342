#pragma once

#include <QString>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kinetra {

inline constexpr int intMin = std::numeric_limits<int>::min();
inline constexpr int intMax = std::numeric_limits<int>::max();

/// Narrows to 32 bits, stopping at their limits.
constexpr int saturated(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, intMin, intMax));
}

/// Drops the fraction, stopping at the limits of 32 bits. Not-a-number gives 0.
constexpr int truncated(double value)
{
    return value != value ? 0 : static_cast<int>(std::clamp<double>(value, intMin, intMax));
}

/// Adds to a counter (or takes from it), stopping at the limits of 32 bits.
constexpr void addTo(int& counter, std::int64_t amount)
{
    counter = saturated(std::int64_t{counter} + saturated(amount));
}

/// Multiplies two counters, stopping at the limits of 32 bits.
constexpr int product(int left, int right)
{
    return saturated(std::int64_t{left} * right);
}

/// The rules multiply in single precision; this is their way in from an integer.
constexpr float asFloat(int value)
{
    return static_cast<float>(value);
}

/// How much of a bar to fill, from 0 to 1. A goal of nothing counts as reached.
constexpr double progress(double value, double goal)
{
    return goal <= 0 ? 1 : std::clamp(value / goal, 0.0, 1.0);
}

/// A float as the player reads it in every locale: up to seven significant digits (1.5, 30, 12.6).
QString formatted(float value);

/// A share in percent, to three decimals, so that shares which add up to 10 % don't come to 9.999999.
float percent(float share);

/// "1st", "12th", "23rd"
QString ordinal(int place);

/// "340/900"
QString outOf(int value, int maximum);

} // namespace kinetra
