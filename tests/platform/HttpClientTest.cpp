#include "platform/desktop/HttpClient.h"
#include "platform/fake/Fakes.h"
#include "relay/Relay.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace kinetra {
namespace {

using namespace std::chrono_literals;
using Outcome = WebReply::Outcome;

/// Collects what Qt warns of while it lives, from any thread.
struct QtWarnings {
    QtWarnings()
        : usual(qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
              if (type == QtDebugMsg || type == QtInfoMsg)
                  return;
              const std::lock_guard lock(guard);
              heard << message;
          }))
    {
        const std::lock_guard lock(guard);
        heard.clear();
    }
    ~QtWarnings() { qInstallMessageHandler(usual); }
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;

    QStringList said() const
    {
        const std::lock_guard lock(guard);
        return heard;
    }

private:
    static inline std::mutex guard;
    static inline QStringList heard;
    QtMessageHandler usual;
};

/// A server that gives every connection the same answer, or none.
struct HttpClientTest : testing::Test {
    HttpClientTest()
    {
        server.listen(QHostAddress::LocalHost);
        address = QString("http://127.0.0.1:%1/").arg(server.serverPort());
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, answered = false]() mutable {
                received = socket->readAll();
                if (answer.isEmpty() || std::exchange(answered, true))
                    return;
                socket->write("HTTP/1.1 " + answer + "\r\nContent-Length: " +
                              QByteArray::number(length.value_or(body.size())) + "\r\n\r\n" + body);
            });
        });
    }

    WebReply get(const QString& identity = "ours", std::chrono::milliseconds timeLimit = 15s)
    {
        HttpClient client({address, identity, timeLimit}, secrets);
        WebReply reply;
        client.send({"GET", "/kinetra/x.php?a=b%26c"},
                    [&reply](WebReply result) { reply = std::move(result); });
        client.drain(20s);
        return reply;
    }

    QTcpServer server;
    QUrl address;
    QByteArray answer;
    QByteArray body;
    /// The length that the answer gives, where it is not its body's: the rest never comes.
    std::optional<qsizetype> length;
    QByteArray received;
    MemoryStore secrets;
};

TEST_F(HttpClientTest, TellsHowARequestFailed)
{
    answer = "401 Go away";
    EXPECT_EQ(get().error, "HTTP/1.1 401 Unauthorized");
    EXPECT_TRUE(received.startsWith("GET /kinetra/x.php?a=b%26c HTTP/1.1"));

    answer = "301 Moved\r\nLocation: https://elsewhere.invalid/";
    EXPECT_EQ(get().outcome, Outcome::Refused);

    // Too large: whole, and stalled a little past the limit.
    answer = "200 OK";
    length = 9 << 20;
    for (const int size : {9 << 20, (8 << 20) + 1000}) {
        body.fill('x', size);
        const WebReply reply = get();
        EXPECT_EQ(std::pair(reply.outcome, reply.error),
                  std::pair(Outcome::Broken, QString("Reply too large")))
            << size;
    }
    length.reset();
    body.clear();

    answer.clear();
    EXPECT_EQ(get("ours", 1s).outcome, Outcome::TimedOut);

    server.close();
    EXPECT_EQ(get().outcome, Outcome::NotReached);
}

TEST_F(HttpClientTest, TellsACertificateThatCannotBeCheckedFromAServerThatCannotBeReached)
{
    // A server whose certificate is of its own making, so that nobody vouches for it.
    const QTemporaryDir folder;
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                              "-nodes", "-subj", "/CN=127.0.0.1", "-keyout", folder.filePath("key.pem"),
                              "-out", folder.filePath("certificate.pem")});
    ASSERT_TRUE(openssl.waitForFinished() && openssl.exitCode() == 0);
    QFile key(folder.filePath("key.pem"));
    ASSERT_TRUE(key.open(QFile::ReadOnly));
    QSslConfiguration own = QSslConfiguration::defaultConfiguration();
    own.setLocalCertificate(QSslCertificate::fromPath(folder.filePath("certificate.pem")).value(0));
    own.setPrivateKey(QSslKey(&key, QSsl::Ec));
    QSslServer untrusted;
    untrusted.setSslConfiguration(own);
    ASSERT_TRUE(untrusted.listen(QHostAddress::LocalHost));

    address = QString("https://127.0.0.1:%1/").arg(untrusted.serverPort());
    const WebReply refused = get();
    EXPECT_EQ(std::pair(refused.outcome, refused.untrusted), std::pair(Outcome::NotReached, true));

    // A handshake that fails for another reason says nothing of a certificate.
    answer = "200 OK";
    address = QString("https://127.0.0.1:%1/").arg(server.serverPort());
    const WebReply plain = get();
    EXPECT_EQ(std::pair(plain.outcome, plain.untrusted), std::pair(Outcome::NotReached, false));
}

TEST_F(HttpClientTest, GivesUpOnceAndQuietlyOnAWriteWhoseConnectionFailsJustThen)
{
    const QtWarnings warnings;
    // This server hangs up at once, close to the client's time limit, and keeps that moment where the two
    // meet: a little earlier after each time limit, a little later after each failure that came first. On a
    // busy machine the hang-up may even come before the request has left. It waits on the client's own
    // thread, which holds the client's time limit back until it has hung up.
    {
        static constexpr auto timeLimit = 10ms;
        auto late = 1000us;
        QTcpServer hangingUp;
        hangingUp.listen(QHostAddress::LocalHost);
        QObject::connect(&hangingUp, &QTcpServer::newConnection, [&hangingUp, &late] {
            QTcpSocket* socket = hangingUp.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [socket] { socket->readAll(); });
            QTimer::singleShot(timeLimit - 2ms, socket, [socket, late] {
                std::this_thread::sleep_for(late);
                resetConnection(*socket);
            });
        });

        HttpClient client({QString("http://127.0.0.1:%1").arg(hangingUp.serverPort()), "ours", timeLimit},
                          secrets);
        int ends = 0;
        for (int request = 1; request <= 300; ++request) {
            client.send({"POST", "/x.php", {}, "{}"}, [&ends, &late](const WebReply& reply) {
                ++ends;
                late = std::max(0us, late + (reply.outcome == Outcome::TimedOut ? -10us : 10us));
            });
            client.drain(20s);
            ASSERT_EQ(ends, request);
        }
    }
    EXPECT_EQ(warnings.said(), QStringList());
}

TEST_F(HttpClientTest, MayBeDeletedByTheCallback)
{
    const struct {
        QByteArray answer;
        int size;
        std::optional<qsizetype> length;
        std::chrono::milliseconds timeLimit;
        QString error;
    } cases[] = {
        {"200 OK", 0, {}, 15s, ""},
        {{}, 0, {}, 1s, "Request timeout"},
        {"200 OK", 9 << 20, {}, 15s, "Reply too large"},
        {"200 OK", (8 << 20) + 1000, 9 << 20, 15s, "Reply too large"},
    };
    for (const auto& [given, size, declared, timeLimit, error] : cases) {
        answer = given;
        body.fill('x', size);
        length = declared;
        auto client = std::make_unique<HttpClient>(HttpClient::Server{address, "ours", timeLimit}, secrets);
        WebReply reply;
        client->send({"POST", "/x.php", {}, "{}"}, [&client, &reply](WebReply result) {
            reply = std::move(result);
            client.reset();
        });
        for (QDeadlineTimer limit(20s); client && !limit.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(reply.error, error) << size;
    }
}

TEST_F(HttpClientTest, ReturnsTheCookieOnlyToItsServerAndUntilSignOut)
{
    answer = "200 OK\r\nSet-Cookie: login=abc; HttpOnly; Path=/";
    get();
    answer = "200 OK";
    get();
    EXPECT_TRUE(received.contains("Cookie: login=abc\r\n"));

    get("another");
    EXPECT_FALSE(received.contains("abc"));

    HttpClient({address, "ours"}, secrets).forgetLogin();
    get();
    EXPECT_FALSE(received.contains("abc"));
}

/// One client that keeps its connections, and a peer that answers 200 until a test decides otherwise.
struct HttpWrites : testing::Test {
    HttpWrites()
    {
        relay.decide = [this](const QByteArray& request) {
            requests << request;
            return Relay::Fate{Relay::Delivery::Never, answer, 200};
        };
    }

    Outcome send(const char* method, const QByteArray& body = {})
    {
        WebReply reply;
        client.send({method, "/x.php", {{"Content-Type", "application/json"}}, body},
                    [&reply](WebReply result) { reply = std::move(result); });
        client.drain(20s);
        return reply.outcome;
    }

    Relay relay;
    Relay::Answer answer = Relay::Answer::Status;
    QByteArrayList requests;
    MemoryStore secrets;
    HttpClient client{{relay.address(), "ours"}, secrets};
};

TEST_F(HttpWrites, AreSentOnceWhenTheConnectionEndsUnanswered)
{
    for (const Relay::Answer ending : {Relay::Answer::Close, Relay::Answer::Reset}) {
        for (const char* method : {"POST", "PATCH", "PUT"}) {
            answer = Relay::Answer::Status;
            send("GET");
            answer = ending;
            requests.clear();
            EXPECT_EQ(send(method, "{}"), Outcome::Broken);
            ASSERT_EQ(requests.size(), 1) << method;
            EXPECT_TRUE(requests.first().endsWith("\r\n\r\n{}"));
        }
    }
}

TEST_F(HttpWrites, NeverGoOverAConnectionThatTheServerMayBeClosing)
{
    // This server closes a kept connection just as its second request comes.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    QObject::connect(&server, &QTcpServer::newConnection, [&server] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [socket, used = false]() mutable {
            const QByteArray bytes = socket->readAll();
            if (used)
                socket->abort();
            else if ((used = bytes.startsWith("GET") || bytes.endsWith("{}")))
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
        });
    });

    HttpClient kept({QString("http://127.0.0.1:%1").arg(server.serverPort()), "ours"}, secrets);
    for (const QByteArray method : {"GET", "POST", "PATCH", "GET"}) {
        kept.send({method, "/x.php", {{"Content-Type", "application/json"}}, method == "GET" ? "" : "{}"},
                  [&](const WebReply& reply) { EXPECT_TRUE(reply.ok()) << method.constData(); });
        kept.drain(20s);
    }
}

} // namespace
} // namespace kinetra
