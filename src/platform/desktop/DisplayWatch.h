#pragma once

#include <QtGlobal>

#include <functional>

namespace kinetra {

/// When the display goes away, as at the end of a desktop login, Qt ends the process without returning from
/// the event loop. While a watch exists, its `lastWords` run first. They can't use the event loop.
class DisplayWatch {
public:
    explicit DisplayWatch(std::function<void()> lastWords);
    Q_DISABLE_COPY_MOVE(DisplayWatch)
    ~DisplayWatch();
};

} // namespace kinetra
