/*
 * Starts a real server for each test and talks to it through plain TCP sockets with HTTP written
 * out by hand. The constructor picks a database, makes one in PostgreSQL if an address is given,
 * and ends in `restart()`, which sets the port that `connect()` uses. Requests go from `send()`
 * through `request()`, `sendRaw()` and `readAnswer()`, and the helpers for accounts and
 * friendships are thin layers over `send()`. `sql()` goes around the server and opens the same
 * database itself.
 */
#include "ApiFixture.h"

#include "server/storage/Database.h"

#include <QDir>
#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QUrl>
#include <QUuid>

namespace kinetra::server {
namespace {

QString postgresAddress()
{
    return qEnvironmentVariable("KINETRA_TEST_POSTGRES");
}

/// Runs a statement that PostgreSQL allows in no transaction.
void administer(const QString& statement)
{
    Store store(postgresAddress());
    Database database(store);
    database.read([] {});
    database.command(statement);
}

} // namespace

QString Answer::column(const char* key, const char* listKey) const
{
    // A failed request comes back as its status and body, as in "403 ...", so a comparison in a
    // test shows the reason instead of an empty column.
    const auto reply = JsonValue::parse(body);
    if (status != 200 || !reply)
        return QString("%1 %2").arg(status).arg(body);

    QStringList values;
    // `dump()` writes JSON, so a text keeps its quotes and a number has none: a name gives 'Bob',
    // a numeric ID gives 2. An ID sent as text comes out as '2', which `toInt()` cannot read.
    for (const JsonValue& row : (listKey ? reply->member(listKey).value() : *reply).elements())
        values << row.member(key).value().dump().replace('"', '\'');
    return values.join(',');
}

QByteArray json(QString text)
{
    // Every apostrophe becomes a double quote, so a value cannot hold one itself.
    return text.replace('\'', '"').toUtf8();
}

QByteArray request(const Client& client, const char* method, const QString& script, const QString& body)
{
    // The length header counts bytes, so the body must be UTF-8 before it is measured.
    const QByteArray content = json(body);
    // The inner parentheses make the first sum one with a QByteArray, because two C strings cannot
    // be added. The foreign cookie in front makes the server find its own among several.
    return method + (" /kinetra/" + script.toUtf8()) + " HTTP/1.1\r\nConnection: close" +
           "\r\nContent-Type: application/json\r\nAuthorization: Bearer " + client.token +
           "\r\nCookie: other=1; " + client.cookie +
           "\r\nContent-length: " + QByteArray::number(content.size()) + "\r\n\r\n" + content;
}

Answer readAnswer(QTcpSocket& socket)
{
    // Bytes pile up in the socket until the wait fails, either because the server closed the
    // connection or because time ran out. The state tells the two apart.
    while (socket.waitForReadyRead()) {
    }
    EXPECT_NE(socket.state(), QTcpSocket::ConnectedState) << "The server left the connection open.";
    const QByteArray text = socket.readAll();
    const auto cookie = QRegularExpression("\r\nSet-Cookie: ([^\r]*)").match(text);
    // In "HTTP/1.1 200 OK" the status is the three characters from index 9. With no reply at all,
    // the text is empty and the status becomes 0.
    return {text.mid(9, 3).toInt(), text.mid(text.indexOf("\r\n\r\n") + 4), cookie.captured(1).toUtf8()};
}

ApiTest::ApiTest()
{
    // Each Client starts with this same token, so requests carry the right one unless a test
    // changes it.
    options.apiToken = guest.token;
    // The server asks for the time through this function, so `pass()` takes effect without a
    // restart.
    options.now = [this] { return QDateTime::fromSecsSinceEpoch(m_now); };
    QDir(folder.path()).mkdir("data");
    options.database = folder.filePath("data/server.sqlite");

    // The writers of one database take turns, so tests that shared one would hold each other up.
    if (QUrl address(postgresAddress()); !address.isEmpty()) {
        // Id128 leaves out braces and hyphens, so the name can stand unquoted in SQL.
        m_postgresName = "test_" + QUuid::createUuid().toString(QUuid::Id128);
        administer("CREATE DATABASE " + m_postgresName);
        address.setPath('/' + m_postgresName);
        options.database = address.toString();
    }
    restart();
}

ApiTest::~ApiTest()
{
    // The server must let go of the database before it is dropped.
    server.reset();
    if (!m_postgresName.isEmpty())
        administer("DROP DATABASE " + m_postgresName + " WITH (FORCE)");
}

void ApiTest::restart()
{
    server.reset();
    auto started = Server::start(options);
    // An ASSERT would only leave this method, and the test would run on without a server.
    if (!started)
        throw std::runtime_error(started.error().message.toStdString());
    server = std::move(*started);
    port = server->port();
}

bool ApiTest::connect(QTcpSocket& socket, const Client& client) const
{
    // Binding first decides which address the server sees, so a test can pose as several machines.
    socket.bind(QHostAddress(client.address));
    socket.connectToHost(QHostAddress(options.address), client.port ? client.port : port);
    return socket.waitForConnected();
}

bool ApiTest::begin(QTcpSocket& socket, const Client& client, const char* method, const QString& script,
                    const QString& body) const
{
    if (!connect(socket, client))
        return false;
    socket.write(request(client, method, script, body));
    // `write()` only fills a buffer, and nobody waits on this socket yet, so the request has to be
    // pushed out here.
    socket.flush();
    return true;
}

Answer ApiTest::sendRaw(const QByteArray& bytes, const Client& client) const
{
    QTcpSocket socket;
    if (!connect(socket, client))
        return {};
    socket.write(bytes);
    return readAnswer(socket);
}

Answer ApiTest::send(const Client& client, const char* method, const QString& script,
                     const QString& body) const
{
    return sendRaw(request(client, method, script, body), client);
}

Answer ApiTest::list(const Client& client, const QString& script) const
{
    return get(client, script + "?current_user_id=" + client.id);
}

int ApiTest::signUp(const QString& name, const QString& password, bool anonymous, const Client& from) const
{
    const QString body = "{'username':'%1','password':'%2','anonymous':%3}";
    // One call with all three values fills the places in a single pass, so a "%2" within a name
    // stays as it is.
    return send(from, "POST", "users.php", body.arg(name, password, toJson(anonymous))).status;
}

Answer ApiTest::logIn(const QString& name, const QString& password, const Client& from) const
{
    return send(from, "POST", "login-datacode.php",
                QString("{'username':'%1','password':'%2'}").arg(name, password));
}

Client ApiTest::join(const QString& name, bool anonymous, Client from) const
{
    EXPECT_EQ(signUp(name, "secret", anonymous, from), 200);
    const Answer login = logIn(name, "secret", from);
    from.id = JsonValue::parse(login.body)->member("ID").value().dump();
    // Of "name=value; Path=/" only the part before the first semicolon belongs in a request.
    from.cookie = login.setCookie.split(';').first();
    return from;
}

int ApiTest::deleteAccount(const Client& client, const QString& name, const QString& password) const
{
    const QString body = "{'current_user_id':'%1','username':'%2','password':'%3'}";
    return send(client, "POST", "user-delete.php", body.arg(client.id, name, password)).status;
}

int ApiTest::publishLevel(const Client& client, int level) const
{
    const QString body = "{'ID':'%1','Level':'%2','Gems':'40'}";
    return send(client, "PUT", "user-update.php", body.arg(client.id).arg(level)).status;
}

int ApiTest::askFriendship(const Client& from, const QString& to) const
{
    const QString body = "{'current_user_id':'%1','requested_user_id':'%2'}";
    return send(from, "POST", "friendreqs.php", body.arg(from.id, to)).status;
}

int ApiTest::answerFriendship(const Client& client, int request, const char* status) const
{
    const QString body = "{'req_id':'%1','status':'%2'}";
    return send(client, "PATCH", "friendreqs.php", body.arg(request).arg(status)).status;
}

void ApiTest::befriend(const Client& from, const Client& to) const
{
    EXPECT_EQ(askFriendship(from, to.id), 200);
    // This needs exactly one request in the list: "1,2" would turn into 0.
    EXPECT_EQ(answerFriendship(to, list(to, "friendreqs.php").column("ID").toInt(), "Accepted"), 200);
}

QStringList ApiTest::sql(const QString& statement) const
{
    Store store(options.database);
    Database database(store);
    QStringList column;
    database.write([&] {
        // Only a statement that begins with SELECT in capitals returns rows. Others run and give
        // an empty list.
        if (statement.startsWith("SELECT"))
            column = database.rows<QString>(statement);
        else
            database.command(statement);
    });
    return column;
}

} // namespace kinetra::server
