#include "ApiFixture.h"

#include <QTcpSocket>

#include <list>

namespace kinetra::server {
namespace {

using Requests = ApiTest;

TEST_F(Requests, APlayersDataNeedsThatPlayersCookie)
{
    const Client ada = join("ada");
    const Client bob = join("bob");
    const Client eve = join("eve");
    befriend(ada, bob);
    const QString terms =
        "{'current_user_id':'1','requested_user_id':'2','amount':'0','type_id':'1','duration':'5'}";
    ASSERT_EQ(send(ada, "POST", "challengereqs.php", terms).status, 200);

    const std::tuple<const char*, QString, QString> requests[] = {
        {"GET", "friends.php?current_user_id=1", ""},
        {"GET", "friendreqs.php?current_user_id=1", ""},
        {"GET", "challengereqs.php?current_user_id=1", ""},
        {"GET", "challenge_reqs.php?current_user_id=1", ""},
        {"GET", "challenge_ended.php?current_user_id=1", ""},
        {"GET", "friends_leaderboard.php?current_user_id=1", ""},
        {"GET", "challenge_reqs.php?challenge_id=1", ""},
        {"POST", "user-delete.php", "{'current_user_id':'1','username':'ada','password':'secret'}"},
        {"POST", "friendreqs.php", "{'current_user_id':'1','requested_user_id':'3'}"},
        {"POST", "challengereqs.php", terms},
        {"POST", "event_logs.php", "{'event_id':2932,'current_user_id':1,'rating':1,'kills':1}"},
        {"PUT", "user-update.php", "{'ID':'1','Level':'9','Gems':'0'}"},
        {"PATCH", "friendreqs.php", "{'req_id':'1','status':'Declined'}"},
        {"PATCH", "challengereqs.php", "{'challenge_id':'1','status':'Declined'}"},
        {"PATCH", "challenge_update.php", "{'challenge_id':'1','addressee_count':'','requester_count':'5'}"},
        {"PATCH", "challenge_reqs.php", "{'challenge_id':'1','requester_seen':'1','addressee_seen':''}"},
    };
    const Client forger{.cookie = "kinetra_login=" + QByteArray(64, '0')};
    const Client wrongToken{.cookie = ada.cookie, .token = "test-toke"};
    for (const auto& [method, script, body] : requests) {
        SCOPED_TRACE(method + (' ' + script.toStdString()));
        EXPECT_EQ(send(guest, method, script, body).status, 401);
        EXPECT_EQ(send(forger, method, script, body).status, 401);
        EXPECT_EQ(send(eve, method, script, body).status, 403);
        if (QByteArray(method) == "PUT" || QByteArray(method) == "PATCH") {
            EXPECT_EQ(send(wrongToken, method, script, body).status, 401);
        }
        if (script.endsWith("current_user_id=1")) {
            EXPECT_EQ(get(guest, script.chopped(1)).body, "[]");
        }
    }
}

TEST_F(Requests, MalformedOnesAreRefusedAndChangeNothing)
{
    const Client ada = join("ada");
    QStringList bodies{
        "", "[]", "null", "{'ID':'1','Level':'9'", "{'ID':'1','Level':'9'}", QString(4000, '[')};
    for (const char* level : {"'-1'", "-1", "0", "''", "' 9'", "'9x'", "9.5", "1e99", "true", "null", "[9]",
                              "'1000001'", "'4294967305'", "4294967305", "'\\ud800'"})
        bodies << QString("{'ID':'1','Level':%1,'Gems':'5'}").arg(level);
    for (const QString& body : bodies)
        EXPECT_EQ(send(ada, "PUT", "user-update.php", body).status, 400) << body.left(60).toStdString();

    for (const char* script : {"getuser.php", "getuser.php?id=1%20OR%201=1", "getuser.php?id=%zz%00",
                               "friends.php", "test/leaderboard.php?amount=-5&user_id=1"})
        EXPECT_EQ(get(ada, script).status, 400) << script;
    EXPECT_EQ(send(guest, "POST", "users.php", "{'username':7,'password':'x','anonymous':false}").status,
              400);
    EXPECT_EQ(get(ada, "../../etc/passwd").status, 404);
    EXPECT_EQ(send(ada, "DELETE", "users.php", "").status, 405);

    EXPECT_EQ(sendRaw("\x16\x03\x01 not HTTP\r\n\r\n").status, 0);
    EXPECT_EQ(signUp("bob", QString(100'000, 'x')), 0);
    EXPECT_EQ(get(ada, "getuser.php?id=1&" + QString(5000, 'x')).status, 0);

    EXPECT_EQ(sql("SELECT name || level || gems FROM accounts"), QStringList{"ada10"});
}

TEST_F(Requests, ABodyThatIsNotSentAsJsonIsRefusedAndChangesNothing)
{
    const Client ada = join("ada");
    const auto sendAs = [this, &ada](const QByteArray& type, const char* method, const char* script,
                                     const QString& body) {
        QByteArray bytes = request(ada, method, script, body);
        return sendRaw(bytes.replace("Content-Type: application/json", type)).status;
    };
    const std::pair<QByteArray, int> types[] = {
        {"Content-Type: text/plain", 415},
        {"Content-Type: application/x-www-form-urlencoded", 415},
        {"Content-Type: multipart/form-data; boundary=x", 415},
        {"Content-Type: text/plain; application/json", 415},
        {"Content-Type: application/jsonp", 415},
        {"X-Nothing: 1", 415},
        {"Content-Type: Application/JSON", 200},
        {"Content-Type: application/json; charset=utf-8", 200},
    };
    for (const auto& [type, status] : types) {
        SCOPED_TRACE(type.toStdString());
        EXPECT_EQ(sendAs(type, "POST", "users.php", "{'username':'bob','password':'x','anonymous':false}"),
                  status);
        EXPECT_EQ(sendAs(type, "POST", "login-datacode.php", "{'username':'ada','password':'secret'}"),
                  status);
        EXPECT_EQ(sendAs(type, "PUT", "user-update.php", "{'ID':'1','Level':'9','Gems':'0'}"), status);
        if (status != 200) {
            EXPECT_EQ(sql("SELECT name || level FROM accounts"), QStringList{"ada1"});
        }
        sql("DELETE FROM accounts WHERE name = 'bob'");
    }
}

TEST_F(Requests, StalledConnectionsHoldUpNobodyAndAreClosed)
{
    options.patience = 2s;
    restart();
    std::list<QTcpSocket> stalled(200);
    for (QTcpSocket& socket : stalled) {
        ASSERT_TRUE(connect(socket));
        socket.write("POST /kinetra/users.php HTTP/1.1\r\nContent-Length: 50\r\n\r\n{");
        socket.flush();
    }
    EXPECT_EQ(signUp("ada"), 200);
    for (QTcpSocket& socket : stalled)
        ASSERT_EQ(readAnswer(socket).status, 0);
}

TEST_F(Requests, TheGamesOwnServerRefusesWebPages)
{
    const auto statusWith = [this](const QByteArray& fields) {
        return sendRaw("GET /kinetra/event.php HTTP/1.1\r\nConnection: close\r\n" + fields + "\r\n\r\n")
            .status;
    };
    EXPECT_EQ(statusWith("Host: kinetra.example.org"), 200);
    options.refusesWebPages = true;
    restart();
    EXPECT_EQ(statusWith("Host: 127.0.0.1:8080"), 200);
    EXPECT_EQ(statusWith("Host: localhost.example.org:8080"), 403);
    EXPECT_EQ(statusWith("Host: 127.0.0.1:8080\r\norigin: null"), 403);
}

TEST_F(Requests, OnlyAGameOlderThanTheMinimumIsToldToUpdate)
{
    const auto check = [this](const QString& version) {
        return get(guest, "new_version.php?Current_version=" + version + "&OS=Android").body;
    };
    EXPECT_EQ(check("0.1"), "true");
    options.minimumClientVersion = QVersionNumber(1, 9, 0);
    restart();
    EXPECT_EQ(check("1.8.9"), "false");
    EXPECT_EQ(check("1.9"), "true");
    EXPECT_EQ(check("1.10.0"), "true");
}

} // namespace
} // namespace kinetra::server
