#include "platform/desktop/HttpClient.h"

#include "platform/KeyValueStore.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>

#include <optional>
#include <utility>

namespace kinetra {
namespace {

using Outcome = WebReply::Outcome;

constexpr auto cookieKey = "Cookie";
constexpr qint64 largestReply = qint64{8} << 20;

// For the log only: the game goes by the status. A server's own phrase could be any text, or none.
QString reasonPhrase(int status)
{
    switch (status) {
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 406: return "Not Acceptable";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 413: return "Payload Too Large";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Error";
    }
}

struct Progress {
    bool sent = false;
    bool tooLarge = false;
    bool untrusted = false;
};

/// A body that cannot be rewound. Qt would send any other again when a connection closes unanswered, though
/// the server may have acted on it.
class OneWayBody final : public QIODevice {
public:
    OneWayBody(QByteArray bytes, std::shared_ptr<Progress> progress, QObject* parent)
        : QIODevice(parent), m_left(std::move(bytes)), m_progress(std::move(progress))
    {
        QIODevice::open(ReadOnly | Unbuffered);
    }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_left.size(); }

private:
    qint64 readData(char* data, qint64 most) override
    {
        const qint64 count = std::min<qint64>(most, m_left.size());
        std::copy_n(m_left.constData(), count, data);
        m_left.remove(0, count);
        // Qt's own word that a request has left comes from another thread, and a time-out can overtake it.
        m_progress->sent = true;
        return count > 0 ? count : -1;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

    QByteArray m_left;
    std::shared_ptr<Progress> m_progress;
};

int statusOf(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

WebReply refused(int status)
{
    return {Outcome::Refused, status, {}, QString("HTTP/1.1 %1 %2").arg(status).arg(reasonPhrase(status))};
}

/// A request that has not ended well: one that may never have reached the server, or one with an unknown end.
WebReply failed(const Progress& progress, Outcome outcome, int status, QString error)
{
    if (!progress.sent)
        return {Outcome::NotReached, 0, {}, std::move(error)};
    return {outcome, status, {}, std::move(error)};
}

/// What a request given up on comes to: one whose time ran out, or whose reply grew too large.
WebReply abandoned(const QNetworkReply& reply, const Progress& progress)
{
    const int status = statusOf(reply);
    if (status >= 300)
        return refused(status);
    if (progress.tooLarge)
        return failed(progress, Outcome::Broken, status, "Reply too large");
    return failed(progress, Outcome::TimedOut, status, "Request timeout");
}

WebReply read(QNetworkReply& reply, const Progress& progress)
{
    const int status = statusOf(reply);
    if (status >= 300)
        return refused(status);
    if (progress.tooLarge)
        return abandoned(reply, progress);
    if (reply.error() == QNetworkReply::NoError)
        return {Outcome::Succeeded, status, reply.readAll(), {}};
    if (reply.error() == QNetworkReply::HostNotFoundError)
        return {Outcome::NotReached, 0, {}, "Cannot resolve destination host"};
    if (progress.untrusted)
        return {Outcome::NotReached, 0, {}, reply.errorString(), true};
    return failed(progress, Outcome::Broken, status, reply.errorString());
}

} // namespace

HttpClient::HttpClient(Server server, KeyValueStore& secrets)
    : m_server(std::move(server)), m_secrets(secrets), m_network(newNetwork(nullptr))
{
}

HttpClient::~HttpClient() = default;

void HttpClient::send(const WebRequest& request, Callback onReply)
{
    QByteArray base = m_server.address.toEncoded();
    if (base.endsWith('/'))
        base.chop(1);
    QNetworkRequest outgoing(QUrl::fromEncoded(base + request.target));
    outgoing.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    outgoing.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    outgoing.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    for (const auto& [name, value] : request.headers)
        outgoing.setRawHeader(name, value);
    if (const QByteArray cookie = savedCookie(); !cookie.isEmpty())
        outgoing.setRawHeader("Cookie", cookie);

    const auto progress = std::make_shared<Progress>();
    QNetworkReply* reply = nullptr;
    if (request.method == "GET") {
        reply = m_network->get(outgoing);
    } else {
        // A write has no second try, so it gets a new connection: the server may be closing a kept one.
        QNetworkAccessManager* network = newNetwork(m_network.get());
        outgoing.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        outgoing.setHeader(QNetworkRequest::ContentLengthHeader, request.body.size());
        reply = network->sendCustomRequest(outgoing, request.method,
                                           new OneWayBody(request.body, progress, network));
        QObject::connect(reply, &QObject::destroyed, network, &QObject::deleteLater);
    }
    ++m_inFlight;

    // Once only: a reply given up on may still end before its deletion, and a time limit may still come
    // between a reply's end and its deletion.
    const auto end = [this, reply, progress, ending = std::make_shared<Callback>(std::move(onReply))](
                         const std::optional<WebReply>& givenUp) {
        if (!*ending)
            return;
        WebReply result = givenUp ? *givenUp : read(*reply, *progress);
        if (result.ok())
            keepCookie(*reply);
        --m_inFlight;
        std::exchange(*ending, nullptr)(std::move(result));
    };
    // A request given up on is ended here and its reply deleted unheard: aborting it instead would make
    // Qt 6.4 warn when its connection fails at that same moment, as a stalled one may. The reply is read
    // before the end, as the callback may delete this client and every reply with it.
    const auto giveUp = [reply, progress, end] {
        WebReply result = abandoned(*reply, *progress);
        reply->deleteLater();
        end(result);
    };
    // The reply's own timer, so that the callback it holds goes with the reply.
    auto* limit = new QTimer(reply);
    limit->setSingleShot(true);
    QObject::connect(limit, &QTimer::timeout, reply, giveUp);
    limit->start(m_server.timeLimit);

    QObject::connect(reply, &QNetworkReply::requestSent, reply, [progress] { progress->sent = true; });
    // Only this tells a certificate that cannot be checked from a handshake that failed otherwise.
    QObject::connect(reply, &QNetworkReply::sslErrors, reply, [progress] { progress->untrusted = true; });
    // Looked at as each part comes, as Qt tells the progress only now and then. Qt goes on with a reply after
    // the part that comes with its end, so one too large is given up on from its timer, at once, or at its
    // end if that comes first.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, progress, limit] {
        if (reply->bytesAvailable() > largestReply && !std::exchange(progress->tooLarge, true))
            limit->start(0);
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [end] { end(std::nullopt); });
}

void HttpClient::forgetLogin()
{
    m_secrets.set(cookieKey, {});
}

void HttpClient::drain(std::chrono::milliseconds atMost)
{
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(atMost);
    while (!isIdle() && limit.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
}

QNetworkAccessManager* HttpClient::newNetwork(QObject* parent) const
{
    auto* network = new QNetworkAccessManager(parent);
    // A redirect could carry the cookie or a password to another host.
    network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    network->setAutoDeleteReplies(true);
    if (isLoopback(m_server.address))
        network->setProxy(QNetworkProxy::NoProxy);
    return network;
}

QByteArray HttpClient::savedCookie()
{
    const QString saved = m_secrets.get(cookieKey);
    return saved.section('\n', 0, 0) == m_server.identity ? saved.section('\n', 1).toLatin1() : QByteArray();
}

void HttpClient::keepCookie(const QNetworkReply& reply)
{
    QByteArrayList cookies;
    for (const QNetworkCookie& cookie : QNetworkCookie::parseCookies(reply.rawHeader("Set-Cookie")))
        cookies << cookie.toRawForm(QNetworkCookie::NameAndValueOnly);
    if (!cookies.isEmpty())
        m_secrets.set(cookieKey, m_server.identity + '\n' + QString::fromLatin1(cookies.join("; ")));
}

} // namespace kinetra
