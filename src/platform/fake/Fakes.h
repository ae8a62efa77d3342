/*
 * Replaces the clock, stores, web, sound and device with in-memory versions that tests steer and
 * inspect through public members. `FakePlatform` owns one of each and gathers them, with the
 * caller's `Random`, into a `Platform` for the code under test. Web requests stay unanswered until
 * a test invokes the stored callback.
 */
#pragma once

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/HouseAdverts.h"
#include "platform/KeyValueStore.h"
#include "platform/Notifications.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/Speaker.h"
#include "platform/WebClient.h"

#include <QHash>

#include <atomic>
#include <chrono>

// Stand-ins for the machine's services, for tests and journeys.
namespace kinetra {

/// Moves only when it is told to. Any thread may read it.
class TurnedClock final : public Clock {
public:
    // Threads share only the atomic millisecond count; each call builds its own local-time
    // `QDateTime` from it.
    QDateTime now() const override { return QDateTime::fromMSecsSinceEpoch(m_sinceEpoch); }

    void set(const QDateTime& time) { m_sinceEpoch = time.toMSecsSinceEpoch(); }
    // A single atomic addition, so concurrent calls all count; 90 seconds adds 90000.
    void advance(std::chrono::milliseconds elapsed) { m_sinceEpoch += elapsed.count(); }

private:
    // A Monday morning in no season.
    std::atomic<qint64> m_sinceEpoch = QDateTime({2026, 3, 2}, {8, 0}).toMSecsSinceEpoch();
};

struct MemoryStore final : KeyValueStore {
    QString get(const QString& key) override { return values.value(key); }
    bool set(const QString& key, const QString& value) override
    {
        // Stored even when `failing` makes the call report failure, just as `PreferencesFile`
        // keeps a value in memory that it could not write.
        values[key] = value;
        return !failing;
    }

    QHash<QString, QString> values;
    bool failing = false;
};

struct RecordingSpeaker final : Speaker {
    void play(const QString& sound) override { played << sound; }
    void loop(const QString& sound) override { played << sound; }
    void stop(const QString&) override {}

    QStringList played;
};

struct FakeDevice final : Device {
    QString appVersion() const override { return "1.0.0"; }
    QString regionCode() const override { return region; }
    std::chrono::milliseconds doubleClickInterval() const override { return std::chrono::milliseconds(400); }
    void openLink(const QUrl& link) override { openedLinks << link.toString(); }

    QString region = "US";
    QStringList openedLinks;
};

struct RecordingNotifications final : Notifications {
    void SendNotification(const Notification& notification) override { scheduled << notification; }
    // Leaves `scheduled` holding just what was sent since the last cancellation.
    void cancelAll() override { scheduled.clear(); }

    QList<Notification> scheduled;
};

/// Holds each request until the test answers it.
struct HeldWeb final : WebClient {
    struct Call {
        WebRequest request;
        Callback answer;
    };

    void send(const WebRequest& request, Callback onReply) override
    {
        // Answering does not remove the call, so `calls` keeps its order and indices until the
        // test changes it.
        calls << Call{request, std::move(onReply)};
    }
    void forgetLogin() override {}
    QString serverIdentity() const override { return server; }

    QString server = "held";
    QList<Call> calls;
};

/// A whole machine of stand-ins.
struct FakePlatform {
    explicit FakePlatform(Random& random)
        : platform{settings, clock,   random, web,           preferences,
                   secrets,  speaker, device, notifications, adverts}
    {
    }

    Settings settings;
    TurnedClock clock;
    HeldWeb web;
    MemoryStore preferences;
    MemoryStore secrets;
    RecordingSpeaker speaker;
    FakeDevice device;
    RecordingNotifications notifications;
    HouseAdverts adverts;
    // Must stay last: members are constructed in declaration order, and this one is built from
    // those above.
    Platform platform;
};

} // namespace kinetra
