#pragma once

#include <QString>

#include <stdexcept>

namespace kinetra::journey {

/// The game did not do what a step expects, or the step makes no sense.
struct Failure : std::runtime_error {
    explicit Failure(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

inline void require(bool holds, const QString& otherwise)
{
    if (!holds)
        throw Failure(otherwise);
}

} // namespace kinetra::journey
