/*
 * Speaks HTTP by hand: each call opens a TCP connection of its own, writes the bytes and reads
 * until the server closes, so that broken requests can be sent as well as sound ones. A login's
 * reply leaves a cookie, which later requests from `bytesOf` carry.
 */
#include "soak/Caller.h"

#include "journey/Failure.h"

#include <QRegularExpression>
#include <QTcpSocket>

namespace kinetra::soak {

QByteArray Caller::bytesOf(const Request& request) const
{
    // "GET event.php" becomes "GET /kinetra/event.php". Each space is replaced, so a line may hold
    // only one.
    return QByteArray(request.line).replace(" ", " /kinetra/") +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Type: application/json\r\nCookie: " +
           m_cookie + "\r\nAuthorization: Bearer " + m_token +
           "\r\nContent-Length: " + QByteArray::number(request.body.size()) + "\r\n\r\n" + request.body;
}

Caller::Reply Caller::sendBytes(const QByteArray& bytes, std::chrono::milliseconds patience)
{
    QTcpSocket socket;
    socket.bind(m_source);
    socket.connectToHost(QHostAddress::LocalHost, m_port);
    journey::require(socket.waitForConnected(), "the server takes no more connections");
    socket.write(bytes);
    // A reply that does not come in time leaves an empty text, which reads as status 0.
    socket.waitForDisconnected(static_cast<int>(patience.count()));
    const QByteArray text = socket.readAll();

    static const QRegularExpression login(R"((?s)Set-Cookie: ([^;]*).*"ID":(\d+))");
    if (const auto found = login.match(text); found.hasMatch()) {
        m_cookie = found.captured(1).toUtf8();
        m_id = found.captured(2).toUtf8();
    }
    return {text.split(' ').value(1).toInt(), text.mid(text.indexOf("\r\n\r\n") + 4)};
}

} // namespace kinetra::soak
