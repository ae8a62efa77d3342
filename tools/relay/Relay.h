#pragma once

#include <QTcpServer>
#include <QUrl>

#include <functional>

class QTcpSocket;

namespace kinetra {

/// Resets a connection, so that its peer sees it fail rather than close.
void resetConnection(QTcpSocket& socket);

/// A bad connection on loopback: it stands between a client and a server, and does to each request what it is
/// told to. It runs on this thread's event loop and waits for the server, which must have threads of its own.
class Relay {
public:
    enum class Delivery { AtOnce, Late, Never };
    enum class Answer {
        /// The server's own reply, which takes a delivery at once.
        PassedOn,
        /// A reply of the fate's status and body, which is empty as a proxy would give it.
        Status,
        Silence,
        Close,
        Reset,
    };

    struct Fate {
        Delivery delivery = Delivery::AtOnce;
        Answer answer = Answer::PassedOn;
        int status = 0;
        QByteArray body;
    };

    /// With a source, the connections to the server come from that address.
    explicit Relay(quint16 serverPort = 0, QHostAddress source = {});

    QUrl address() const;

    /// Gets each whole request as it was on the wire.
    std::function<Fate(const QByteArray& request)> decide = [](const QByteArray&) { return Fate(); };

    /// Hands the server the late requests, whose senders have long had their answer.
    void deliverLate();

    /// Resets every connection. What has not been read from them is lost.
    void hangUp();

private:
    void serve(QTcpSocket& client, const QByteArray& request);
    QByteArray deliver(QByteArray request) const;

    quint16 m_serverPort;
    QHostAddress m_source;
    QTcpServer m_listener;
    QByteArrayList m_late;
};

} // namespace kinetra
