#include "app/OwnServer.h"
#include "journey/Failure.h"
#include "server/Server.h"
#include "soak/Mutation.h"
#include "soak/Trials.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <atomic>

namespace kinetra::soak {
namespace {

using journey::require;

struct Request {
    /// Whose cookie it bears: 0 for Ada, 1 for Bob.
    int player;
    QByteArray line;
    QByteArray body = {};
};

// Sound requests, in an order in which they succeed. `#` stands for a recent id.
const std::array<Request, 23> soundRequests{{
    {0, "POST friendreqs.php", R"({"current_user_id":"1","requested_user_id":"2"})"},
    {1, "PATCH friendreqs.php", R"({"req_id":"#","status":"Accepted"})"},
    {0, "POST challengereqs.php",
     R"({"current_user_id":"1","requested_user_id":"2","amount":"100","type_id":"3","duration":"15"})"},
    {1, "PATCH challengereqs.php", R"({"challenge_id":"#","status":"Accepted"})"},
    {0, "PATCH challenge_update.php", R"({"challenge_id":"#","addressee_count":"","requester_count":"20"})"},
    {1, "PATCH challenge_reqs.php", R"({"challenge_id":"#","requester_seen":"","addressee_seen":"1"})"},
    {0, "PUT user-update.php", R"({"ID":"1","Level":"12","Gems":"40"})"},
    {0, "POST event_logs.php", R"({"event_id":2932,"current_user_id":1,"rating":2720,"kills":4})"},
    {0, "POST users.php", R"({"username":"Cy","password":"secret","anonymous":true})"},
    {0, "POST login-datacode.php", R"({"username":"Cy","password":"secret"})"},
    {0, "POST user-delete.php", R"({"current_user_id":"2","username":"Bob","password":"secret"})"},
    {0, "GET getuser.php?id=1"},
    {0, "GET new_version.php?Current_version=1.0.0&OS=Android"},
    {0, "GET friends.php?current_user_id=1"},
    {1, "GET friendreqs.php?current_user_id=2"},
    {1, "GET challengereqs.php?current_user_id=2"},
    {0, "GET challenge_reqs.php?current_user_id=1"},
    {0, "GET challenge_reqs.php?challenge_id=#"},
    {0, "GET challenge_ended.php?current_user_id=1"},
    {0, "GET test/leaderboard.php?amount=50&user_id=1"},
    {0, "GET friends_leaderboard.php?current_user_id=1"},
    {0, "GET event.php?filter=last"},
    {0, "GET event_logs.php?event_id=2932"},
}};

class Siege {
public:
    Siege() : m_options(ownServerOptions(m_folder.path()))
    {
        m_options.now = [this] { return QDateTime({2026, 3, 2}, {8, 0}, Qt::UTC).addSecs(m_requestsSent); };
        m_server = std::move(*server::Server::start(m_options));
        m_database.setDatabaseName(m_options.database);
        require(m_database.open(), "the server's database could not be opened");

        for (const QByteArray name : {"Ada", "Bob"}) {
            const QByteArray login =
                R"({"username":")" + name + R"(","password":"secret","anonymous":false})";
            send(bytesOf({0, "POST users.php", login}));
            const QByteArray reply = send(bytesOf({0, "POST login-datacode.php", login}));
            m_cookies << reply.mid(reply.indexOf("kinetra_login=")).split(';').first();
        }
    }

    QByteArray bytesOf(const Request& request) const
    {
        return QByteArray(request.line).replace(" ", " /kinetra/") +
               " HTTP/1.1\r\nConnection: close\r\nCookie: " + m_cookies.value(request.player) +
               "\r\nAuthorization: Bearer " + m_options.apiToken.toUtf8() +
               "\r\nContent-Length: " + QByteArray::number(request.body.size()) + "\r\n\r\n" + request.body;
    }

    /// Empty if the server closed the connection, or is still waiting for the rest.
    QByteArray send(const QByteArray& bytes, int patience = 20'000)
    {
        ++m_requestsSent;
        QTcpSocket socket;
        socket.connectToHost(m_options.address, m_server->port());
        require(socket.waitForConnected(), "the server takes no more connections");
        socket.write(bytes);
        socket.waitForDisconnected(patience);
        return socket.readAll();
    }

    /// All that is stored, but for the count of wrong logins, which a refusal is meant to raise.
    QStringList contents() const
    {
        QStringList values;
        for (const QString& table : m_database.tables()) {
            QSqlQuery rows("SELECT * FROM " + table, m_database);
            while (table != "wrong_logins" && rows.next()) {
                for (int column = rows.record().count() - 1; column >= 0; --column)
                    values << rows.value(column).toString();
            }
        }
        return values;
    }

    QByteArray newestChallenge() const
    {
        QSqlQuery newest("SELECT COALESCE(MAX(id), 1) FROM challenges", m_database);
        newest.next();
        return newest.value(0).toByteArray();
    }

private:
    QTemporaryDir m_folder;
    server::Options m_options;
    std::atomic<int> m_requestsSent = 0;
    std::unique_ptr<server::Server> m_server;
    QSqlDatabase m_database = QSqlDatabase::addDatabase("QSQLITE", "siege");
    QByteArrayList m_cookies;
};

int statusOf(const QByteArray& reply)
{
    return reply.split(' ').value(1).toInt();
}

} // namespace

void mutateRequests(int count, Random& random)
{
    Siege siege;
    for (int attempt = 0; attempt < count; ++attempt) {
        Request sound = soundRequests[attempt % soundRequests.size()];
        for (QByteArray* part : {&sound.line, &sound.body})
            part->replace('#', siege.newestChallenge());

        Request mutated = sound;
        if (sound.body.isEmpty())
            mutated.line = mutateBytes(sound.line, random);
        else
            mutated.body = mutateJson(sound.body, 2, random);
        mutated.player = oneIn(8, random) ? random.between(0, 2) : sound.player;
        const bool garbled = oneIn(8, random);
        const QByteArray bytes = garbled ? mutateBytes(siege.bytesOf(sound), random) : siege.bytesOf(mutated);

        const QStringList before = siege.contents();
        const int status = statusOf(garbled ? siege.send(bytes, 200) : siege.send(bytes));
        require(status < 400 || siege.contents() == before, "a refused request changed the data: " + bytes);
        require(status != 503, "a request made the server fail: " + bytes);

        // The sound request moves the data on, and comes after whatever a garbled one may still be doing.
        require(statusOf(siege.send(siege.bytesOf(sound))) != 0,
                "the server stopped answering after: " + bytes);
    }
}

} // namespace kinetra::soak
