#pragma once

#include "platform/Notifications.h"

#include <QObject>

#include <memory>

namespace kinetra {

/// Delivers through the freedesktop notification service, for as long as the game is running.
class DesktopNotifications final : public Notifications {
public:
    void SendNotification(const Notification& notification) override;
    void cancelAll() override { m_timers = std::make_unique<QObject>(); }

private:
    void deliver(const Notification& notification);

    /// The waiting timers die with this object.
    std::unique_ptr<QObject> m_timers = std::make_unique<QObject>();
    bool m_complained = false;
};

} // namespace kinetra
