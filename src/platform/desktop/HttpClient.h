#pragma once

#include "platform/WebClient.h"

#include <QUrl>

#include <chrono>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QObject;

namespace kinetra {

class KeyValueStore;

class HttpClient final : public WebClient {
public:
    /// How long the game waits for a reply before it gives up.
    static constexpr std::chrono::milliseconds gamesTimeLimit = std::chrono::seconds(15);

    struct Server {
        QUrl address;
        /// Whose cookie it is. The game's own server moves to a new port at every launch but stays the same.
        QString identity;
        std::chrono::milliseconds timeLimit = gamesTimeLimit;
    };

    HttpClient(Server server, KeyValueStore& secrets);
    ~HttpClient() override;

    void send(const WebRequest& request, Callback onReply) override;
    void forgetLogin() override;
    QString serverIdentity() const override { return m_server.identity; }

    bool isIdle() const { return m_inFlight == 0; }

    /// Runs the event loop until every request has ended, or for this long.
    void drain(std::chrono::milliseconds atMost);

private:
    QNetworkAccessManager* newNetwork(QObject* parent) const;
    QByteArray savedCookie();
    void keepCookie(const QNetworkReply& reply);

    Server m_server;
    KeyValueStore& m_secrets;
    int m_inFlight = 0;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

} // namespace kinetra
