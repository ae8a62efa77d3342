#pragma once

#include "core/Json.h"
#include "server/Server.h"
#include "support/Testing.h"

#include <QTemporaryDir>

#include <atomic>

class QTcpSocket;

namespace kinetra::server {

using namespace std::chrono_literals;

struct Answer {
    /// 0 if the connection was refused, or closed without a reply.
    int status = 0;
    QByteArray body;
    QByteArray setCookie;

    /// One member of every row of a list, as in "3,1,2", with texts in single quotes.
    QString column(const char* key, const char* listKey = nullptr) const;
};

struct Client {
    QString id;
    QByteArray cookie;
    QByteArray token = "test-token";
    /// Where the client connects from, and to which port if not the fixture's.
    QString address = "127.0.0.1";
    quint16 port = 0;
};

/// JSON with single quotes in place of double ones, which is easier to read in a C++ text.
QByteArray json(QString text);

/// The bytes of a request that closes its connection. The body is written as for `json`.
QByteArray request(const Client& client, const char* method, const QString& script, const QString& body);

/// Reads up to the end of the connection.
Answer readAnswer(QTcpSocket& socket);

/// A server with an empty database and a clock that stands still, reached over real HTTP. The database is
/// SQLite, unless KINETRA_TEST_POSTGRES holds the address of a PostgreSQL to make one in.
class ApiTest : public testing::Test {
protected:
    ApiTest();
    ~ApiTest() override;

    /// Stops the server, and starts it with the options as they are now.
    void restart();
    void pass(std::chrono::seconds time) { m_now += time.count(); }

    bool connect(QTcpSocket& socket, const Client& client = {}) const;
    /// Sends a request on a socket of its own, and leaves its answer to be read later.
    bool begin(QTcpSocket& socket, const Client& client, const char* method, const QString& script,
               const QString& body = {}) const;
    Answer sendRaw(const QByteArray& bytes, const Client& client = {}) const;
    Answer send(const Client& client, const char* method, const QString& script, const QString& body) const;
    Answer get(const Client& client, const QString& script) const { return send(client, "GET", script, {}); }
    /// Asks a script for the client's own list.
    Answer list(const Client& client, const QString& script) const;

    int signUp(const QString& name, const QString& password = "secret", bool anonymous = false,
               const Client& from = {}) const;
    Answer logIn(const QString& name, const QString& password = "secret", const Client& from = {}) const;
    /// Signs up and logs in, from the client's address. Ids count from 1.
    Client join(const QString& name, bool anonymous = false, Client from = {}) const;
    int deleteAccount(const Client& client, const QString& name, const QString& password = "secret") const;
    int publishLevel(const Client& client, int level) const;
    int askFriendship(const Client& from, const QString& to) const;
    int answerFriendship(const Client& client, int request, const char* status) const;
    void befriend(const Client& from, const Client& to) const;

    /// Runs a statement behind the server's back, and returns the first column.
    QStringList sql(const QString& statement) const;

    const Client guest;
    QTemporaryDir folder;
    Options options;
    quint16 port = 0;
    std::unique_ptr<Server> server;

private:
    QString m_postgresName;
    std::atomic<qint64> m_now = QDateTime::fromString("2026-03-02T08:00:00Z", Qt::ISODate).toSecsSinceEpoch();
};

} // namespace kinetra::server
