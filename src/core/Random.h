#pragma once

#include <cstdint>

namespace kinetra {

/// The dice. Rules take them as an argument, so that a test can load them.
class Random {
public:
    virtual ~Random() = default;

    /// A uniform integer from `lowest` to `highest`, both included.
    virtual int between(int lowest, int highest) = 0;

    /// A uniform number from 0 to 1, both included.
    virtual float unit() = 0;
};

/// Gives the same draws for the same seed on every machine.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : m_state(seed) {}

    void reseed(std::uint64_t seed) { m_state = seed; }

    int between(int lowest, int highest) override;
    float unit() override;

private:
    std::uint64_t next();

    std::uint64_t m_state;
};

} // namespace kinetra
