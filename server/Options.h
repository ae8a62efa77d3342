#pragma once

#include "server/ShopGoods.h"

#include <QDateTime>
#include <QString>
#include <QVersionNumber>

#include <chrono>
#include <functional>

namespace kinetra::server {

/// The defaults suit a server inside the game, which has one player to serve.
struct Options {
    QString address = "127.0.0.1";
    /// 0 takes any free port.
    quint16 port = 0;
    /// The path of a SQLite file, or a postgresql:// address.
    QString database;
    /// What PUT and PATCH requests must bear. It may not be empty.
    QString apiToken;
    /// PEM files. With both, the server speaks HTTPS only.
    QString tlsCertificate;
    QString tlsKey;
    /// Refuses what a web page has a browser send here: a request for another host, or with an origin.
    bool refusesWebPages = false;
    /// Older games are told to update.
    QVersionNumber minimumClientVersion;
    /// With too few goods for a day's stock, the shop answers 503.
    ShopGoods goods;
    /// Called on the server's threads, on several at once.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };

    int networkThreads = 1;
    /// Writers take turns anyway, so they have one thread beside these.
    int readingThreads = 1;
    /// Each takes 19 MiB while it checks a password.
    int passwordThreads = 1;
    /// How long a connection may take to shake hands, to deliver its next request, or to take a reply.
    std::chrono::milliseconds patience = std::chrono::seconds(15);
    /// How long after its arrival a request may still take effect. The game gives up after 15 seconds.
    std::chrono::milliseconds workTime = std::chrono::seconds(10);
};

/// Why a server could not start.
struct StartFailure {
    enum class Cause {
        /// Another try with the same options would fail again.
        Setting,
        /// The database or the port may well be there later.
        Surroundings,
    };

    Cause cause;
    QString message;
};

} // namespace kinetra::server
