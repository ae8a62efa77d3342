/*
 * Holds each reminder back with a single-shot timer, then sends it to the desktop over D-Bus
 * without waiting for the answer. Timers and reply watchers are both tied to m_timers, so
 * replacing or destroying that object cancels what is still waiting and keeps the lambdas from
 * running on a deleted `this`. Only the first failed delivery is logged.
 */
#include "platform/desktop/DesktopNotifications.h"

#include "core/Log.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QTimer>

namespace kinetra {

void DesktopNotifications::SendNotification(const Notification& notification)
{
    // A timer counts in 32 bits, which is over three weeks.
    const auto delay = std::clamp<std::chrono::milliseconds>(notification.delay, {}, std::chrono::weeks(3));
    // Three weeks are 1,814,400,000 ms, below the limit of 2,147,483,647. A negative delay has
    // become zero and fires at once.
    QTimer::singleShot(delay, Qt::PreciseTimer, m_timers.get(),
                       [this, notification] { deliver(notification); });
}

void DesktopNotifications::deliver(const Notification& notification)
{
    constexpr auto service = "org.freedesktop.Notifications";
    constexpr uint replacesNone = 0;
    constexpr int defaultTimeout = -1;
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, "/org/freedesktop/Notifications", service, "Notify");
    // D-Bus matches the types as well as the order, hence the uint, the int and the empty
    // QStringList, which offers no actions.
    call << "Kinetra" << replacesNone << "kinetra" << notification.title << notification.text << QStringList()
         << QVariantMap{{"desktop-entry", "kinetra"}} << defaultTimeout;

    auto* watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), m_timers.get());
    const auto check = [this, watcher] {
        if (watcher->isError() && !std::exchange(m_complained, true))
            log::warning("Reminders cannot be shown: " + watcher->error().message());
        watcher->deleteLater();
    };
    // Without a bus the call has failed already, and the watcher would never tell.
    if (watcher->isFinished())
        check();
    else
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, check);
}

} // namespace kinetra
