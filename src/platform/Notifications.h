#pragma once

#include <QString>

#include <chrono>

namespace kinetra {

struct Notification {
    QString title;
    QString text;
    std::chrono::milliseconds delay;
};

/// Messages that the machine shows outside the game, at a later time.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void SendNotification(const Notification& notification) = 0;
    virtual void cancelAll() = 0;
};

} // namespace kinetra
