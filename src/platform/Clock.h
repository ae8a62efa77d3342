#pragma once

#include <QDateTime>

namespace kinetra {

/// The device's calendar clock. The player can set it, so it times nothing that happens on screen.
class Clock {
public:
    virtual ~Clock() = default;

    /// The local date and time.
    virtual QDateTime now() const = 0;
};

} // namespace kinetra
