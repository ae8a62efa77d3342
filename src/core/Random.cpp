#include "core/Random.h"

namespace kinetra {

int SeededRandom::between(int lowest, int highest)
{
    if (highest <= lowest)
        return lowest;
    // The modulo's bias is below one in four billion.
    const auto span = static_cast<std::uint64_t>(std::int64_t{highest} - lowest) + 1;
    return static_cast<int>(lowest + static_cast<std::int64_t>(next() % span));
}

float SeededRandom::unit()
{
    constexpr int steps = 1 << 24;
    return static_cast<float>(between(0, steps)) / steps;
}

// SplitMix64. The standard distributions are avoided because their draws differ between libraries.
std::uint64_t SeededRandom::next()
{
    std::uint64_t bits = m_state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

} // namespace kinetra
