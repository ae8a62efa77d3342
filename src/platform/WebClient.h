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
        /// The server answered with an error status, or with a redirect.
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
    /// The request never got to the server because its certificate could not be checked.
    bool untrusted = false;

    bool ok() const { return outcome == Outcome::Succeeded; }
    bool wantsLogin() const { return status == 401; }

    /// The server has given no verdict: it is down or busy, or only a proxy has answered.
    bool isUnanswered() const { return outcome == Outcome::Refused ? status > 500 : !ok(); }

    /// Whether the server may have acted on a request that failed, or may yet. Its own 503 changes nothing.
    bool isInDoubt() const { return isUnanswered() && outcome != Outcome::NotReached && status != 503; }
};

/// Talks to the game's one server. It keeps the cookie that a login earns and returns it by itself.
class WebClient {
public:
    using Callback = std::function<void(WebReply)>;

    virtual ~WebClient() = default;

    /// The callback runs once, later, on the calling thread, unless this client is deleted first. Nothing but
    /// a GET is ever sent twice.
    virtual void send(const WebRequest& request, Callback onReply) = 0;

    virtual void forgetLogin() = 0;

    /// Tells this server from others, in this run of the game and in later ones.
    virtual QString serverIdentity() const = 0;
};

} // namespace kinetra
