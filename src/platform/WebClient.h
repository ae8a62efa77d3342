#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

namespace kinetra {

struct WebRequest {
    QByteArray method;
    /// The path and query on the game's server, already percent-encoded.
    QByteArray target;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

struct WebReply {
    enum class Outcome {
        Succeeded,
        /// The server answered with an error status.
        Refused,
        /// The request never got to the server.
        NotReached,
        /// No answer came in time. The server may have acted all the same.
        TimedOut,
        /// The exchange broke off. The server may have acted all the same.
        Broken,
    };

    Outcome outcome = Outcome::Broken;
    int status = 0;
    QByteArray body;
    /// "HTTP/1.1 401 Unauthorized", "Cannot resolve destination host", or the client's own words.
    QString error;

    bool ok() const { return outcome == Outcome::Succeeded; }
};

/// Talks to the game's one server. It keeps the cookie that a login earns and returns it by itself.
class WebClient {
public:
    using Callback = std::function<void(WebReply)>;

    virtual ~WebClient() = default;

    /// The callback runs once, later, on the calling thread.
    virtual void send(const WebRequest& request, Callback onReply) = 0;

    virtual void forgetLogin() = 0;
};

} // namespace kinetra
