#pragma once

#include "server/Options.h"

#include <QHostAddress>

namespace kinetra::soak {

/// Somebody who speaks to the server over a bare socket, without a game.
class Caller {
public:
    struct Request {
        /// The method and the script, as in "GET event.php?filter=last".
        QByteArray line;
        QByteArray body = {};
    };

    struct Reply {
        /// 0 if the server closed the connection, or is still waiting for the rest.
        int status = 0;
        QByteArray body;
    };

    /// The options must name the port.
    explicit Caller(const server::Options& server, QHostAddress source = QHostAddress::LocalHost)
        : m_port(server.port), m_source(std::move(source)), m_token(server.apiToken.toUtf8())
    {
    }

    QByteArray bytesOf(const Request& request) const;
    /// Keeps the cookie and the id of a login that succeeds.
    Reply sendBytes(const QByteArray& bytes, std::chrono::milliseconds patience = std::chrono::seconds(20));
    Reply send(const Request& request) { return sendBytes(bytesOf(request)); }

    const QByteArray& id() const { return m_id; }

private:
    quint16 m_port;
    QHostAddress m_source;
    QByteArray m_token;
    QByteArray m_cookie;
    QByteArray m_id;
};

} // namespace kinetra::soak
