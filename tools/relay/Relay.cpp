/*
 * Stands between a client and a server on the same machine and decides for each request when it is
 * delivered and, separately, what the client hears. serve() takes both from decide(), and
 * deliver() carries a request to the server and waits for the reply. Late requests are kept in
 * m_late until deliverLate() is called.
 */
#include "relay/Relay.h"

#include <QRegularExpression>
#include <QTcpSocket>

#include <sys/socket.h>

namespace kinetra {
namespace {

/// Whether a request or a reply has come to the end of its body.
bool isWhole(const QByteArray& message)
{
    static const QRegularExpression length(R"(\r\ncontent-length: *(\d+))",
                                           QRegularExpression::CaseInsensitiveOption);
    const qsizetype head = message.indexOf("\r\n\r\n");
    // Without a content-length the body counts as empty. With the blank line found at 20 and a
    // length of 5, the message is whole from 29 bytes on.
    return head >= 0 &&
           message.size() >=
               head + 4 + length.match(QString::fromLatin1(message.left(head))).captured(1).toInt();
}

} // namespace

void resetConnection(QTcpSocket& socket)
{
    // A linger time of 0 makes closing send a reset and drop unsent data, instead of ending the
    // connection in order.
    const linger atOnce{.l_onoff = 1, .l_linger = 0};
    ::setsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
    socket.abort();
}

Relay::Relay(quint16 serverPort, QHostAddress source) : m_serverPort(serverPort), m_source(std::move(source))
{
    m_listener.listen(QHostAddress::LocalHost);
    QObject::connect(&m_listener, &QTcpServer::newConnection, &m_listener, [this] {
        QTcpSocket* client = m_listener.nextPendingConnection();
        QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        QObject::connect(client, &QTcpSocket::readyRead, client, [this, client] {
            // Peeking leaves a partial request in the socket, so that the next readyRead sees it
            // from its start.
            if (isWhole(client->peek(client->bytesAvailable())))
                serve(*client, client->readAll());
        });
    });
}

QUrl Relay::address() const
{
    return QString("http://127.0.0.1:%1").arg(m_listener.serverPort());
}

void Relay::deliverLate()
{
    // The list is emptied before the delivery, so a second call does not deliver the same requests
    // again.
    for (const QByteArray& request : std::exchange(m_late, {}))
        deliver(request);
}

void Relay::hangUp()
{
    // Takes in the connections that still wait to be accepted, so that they are reset too.
    while (m_listener.waitForNewConnection(0)) {
    }
    for (QTcpSocket* client : m_listener.findChildren<QTcpSocket*>())
        resetConnection(*client);
}

void Relay::serve(QTcpSocket& client, const QByteArray& request)
{
    const Fate fate = decide(request);
    if (fate.delivery == Delivery::Late)
        m_late << request;
    const QByteArray reply = fate.delivery == Delivery::AtOnce ? deliver(request) : QByteArray();

    switch (fate.answer) {
    case Answer::PassedOn: client.write(reply); break;
    case Answer::Status:
        client.write("HTTP/1.1 " + QByteArray::number(fate.status) + " Relayed\r\nContent-Length: " +
                     QByteArray::number(fate.body.size()) + "\r\n\r\n" + fate.body);
        break;
    case Answer::Silence: break;
    case Answer::Close: client.disconnectFromHost(); break;
    case Answer::Reset: resetConnection(client); break;
    }
}

QByteArray Relay::deliver(QByteArray request) const
{
    const auto host = [](quint16 port) { return "\r\nHost: 127.0.0.1:" + QByteArray::number(port); };
    request.replace(host(m_listener.serverPort()), host(m_serverPort));

    QTcpSocket server;
    if (!m_source.isNull())
        server.bind(m_source);
    server.connectToHost(QHostAddress::LocalHost, m_serverPort);
    server.write(request);
    QByteArray reply;
    // Also ends if the server closes, cannot be reached or sends nothing for 30 seconds; the reply
    // is then whatever has come, perhaps nothing.
    while (!isWhole(reply) && server.waitForReadyRead())
        reply += server.readAll();
    // A long trial would otherwise use up the machine's ports.
    resetConnection(server);
    return reply;
}

} // namespace kinetra
