#include "platform/desktop/HttpClient.h"
#include "platform/fake/Fakes.h"
#include "support/Testing.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace kinetra {
namespace {

using namespace std::chrono_literals;
using Outcome = WebReply::Outcome;

/// A server that gives every request the same answer, or none.
struct HttpClientTest : testing::Test {
    HttpClientTest()
    {
        server.listen(QHostAddress::LocalHost);
        address = QString("http://127.0.0.1:%1/").arg(server.serverPort());
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                received = socket->readAll();
                if (!answer.isEmpty())
                    socket->write("HTTP/1.1 " + answer + "\r\nContent-Length: 0\r\n\r\n");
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
    QByteArray received;
    MemoryStore secrets;
};

TEST_F(HttpClientTest, TellsHowARequestFailed)
{
    answer = "401 Go away";
    EXPECT_EQ(get().error, "HTTP/1.1 401 Unauthorized");
    EXPECT_TRUE(received.startsWith("GET /kinetra/x.php?a=b%26c HTTP/1.1"));

    answer.clear();
    EXPECT_EQ(get("ours", 1s).outcome, Outcome::TimedOut);

    server.close();
    EXPECT_EQ(get().outcome, Outcome::NotReached);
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

} // namespace
} // namespace kinetra
