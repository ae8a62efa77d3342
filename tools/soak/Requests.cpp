/*
 * Sends mutated requests to a real server, while two accounts live through a fixed story of sound
 * ones. Each attempt takes the next request of the story, sends a spoilt version of it, checks
 * that a refusal left the database unchanged, and then sends the sound version, so that the story
 * goes on and later requests find the friendship or race they need. The database is read directly,
 * over a second connection. The number of the attempt drives everything: the place in the story,
 * the names of the accounts and the server's clock.
 */
#include "app/OwnServer.h"
#include "journey/Failure.h"
#include "server/Server.h"
#include "soak/Caller.h"
#include "soak/Mutation.h"
#include "soak/Tally.h"
#include "soak/Trials.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <atomic>

namespace kinetra::soak {
namespace {

using journey::require;

// Also the indexes into `Siege::callers`. No sound request is spoken by `Nobody`, so that caller
// never gets a cookie.
enum Speaker { Ada, Bob, Nobody };

struct SoundRequest {
    Speaker speaker;
    Caller::Request request;
};

// The life of two accounts, in an order in which each request succeeds. `Siege::filledIn` knows the blanks.
const SoundRequest soundRequests[] = {
    {Ada, {"POST users.php", R"({"username":"Ada$round","password":"secret","anonymous":true})"}},
    {Bob, {"POST users.php", R"({"username":"Bob$round","password":"secret","anonymous":false})"}},
    {Ada, {"POST login-datacode.php", R"({"username":"Ada$round","password":"secret"})"}},
    {Bob, {"POST login-datacode.php", R"({"username":"Bob$round","password":"secret"})"}},
    {Ada, {"POST friendreqs.php", R"({"current_user_id":"$ada","requested_user_id":"$bob"})"}},
    {Bob, {"GET friendreqs.php?current_user_id=$bob"}},
    {Bob, {"PATCH friendreqs.php", R"({"req_id":"$request","status":"Accepted"})"}},
    {Ada, {"GET friends.php?current_user_id=$ada"}},
    {Ada,
     {"POST challengereqs.php",
      R"({"current_user_id":"$ada","requested_user_id":"$bob","amount":"100","type_id":"3","duration":"2"})"}},
    {Bob, {"GET challengereqs.php?current_user_id=$bob"}},
    {Bob, {"PATCH challengereqs.php", R"({"challenge_id":"$race","status":"Accepted"})"}},
    {Ada,
     {"PATCH challenge_update.php",
      R"({"challenge_id":"$race","addressee_count":"","requester_count":"20"})"}},
    {Ada, {"GET challenge_reqs.php?current_user_id=$ada"}},
    {Ada, {"PUT user-update.php", R"({"ID":"$ada","Level":"12","Gems":"40"})"}},
    {Ada, {"POST event_logs.php", R"({"event_id":2932,"current_user_id":$ada,"rating":2720,"kills":4})"}},
    {Bob, {"GET getuser.php?id=$ada"}},
    {Ada, {"GET new_version.php?Current_version=1.0.0&OS=Android"}},
    {Ada, {"GET test/leaderboard.php?amount=50&user_id=$ada"}},
    {Ada, {"GET friends_leaderboard.php?current_user_id=$ada"}},
    {Ada, {"GET event.php?filter=last"}},
    {Ada, {"GET event_logs.php?event_id=2932"}},
    {Ada, {"GET challenge_reqs.php?challenge_id=$race"}},
    {Ada, {"GET challenge_ended.php?current_user_id=$ada"}},
    {Ada,
     {"PATCH challenge_reqs.php", R"({"challenge_id":"$race","requester_seen":"1","addressee_seen":""})"}},
    {Bob,
     {"POST user-delete.php", R"({"current_user_id":"$bob","username":"Bob$round","password":"secret"})"}},
    {Ada,
     {"POST user-delete.php", R"({"current_user_id":"$ada","username":"Ada$round","password":"secret"})"}},
};
// The accounts are deleted at the end of a round, and the next round makes new ones. With 26
// requests to a round, attempt 53 is the second request of round 2 and registers "Bob2".
constexpr int requestsPerRound = std::size(soundRequests);

class Siege {
public:
    // The order matters: the port is known only once the server has started, and each caller
    // copies it when it is made.
    Siege() : m_options(ownServerOptions(m_folder.path()))
    {
        // At this pace a race is over by its claim, and a full trial within the event's week.
        m_options.now = [this] { return QDateTime({2026, 3, 2}, {8, 0}, Qt::UTC).addSecs(attempt * 20LL); };
        m_server = std::move(*server::Server::start(m_options));
        m_options.port = m_server->port();
        callers.assign(3, Caller(m_options));
        m_database.setDatabaseName(m_options.database);
        require(m_database.open(), "the server's database could not be opened");
    }

    // The ids of Ada and Bob come from their latest logins, so a request that uses them must come
    // after the logins of its round. The first four requests need only `$round`.
    QByteArray filledIn(QByteArray text) const
    {
        return text.replace("$round", QByteArray::number(attempt / requestsPerRound))
            .replace("$ada", callers[Ada].id())
            .replace("$bob", callers[Bob].id())
            .replace("$request", newestOf("friendships"))
            .replace("$race", newestOf("challenges"));
    }

    /// All that is stored, but for the count of wrong logins, which a refusal is meant to raise.
    QStringList contents() const
    {
        // One flat list of every value. Two calls can be compared because both go through tables,
        // rows and columns in the same way.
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

    // Atomic because the server reads it through `now` on threads of its own, while the trial
    // raises it.
    std::atomic<int> attempt = 0;
    std::vector<Caller> callers;

private:
    // The row added last, which is the one that the story has just made. An empty table gives 1,
    // so that the blank is still filled with a number.
    QByteArray newestOf(const QString& table) const
    {
        QSqlQuery newest("SELECT COALESCE(MAX(id), 1) FROM " + table, m_database);
        newest.next();
        return newest.value(0).toByteArray();
    }

    // Members are destroyed in reverse order, so the folder outlasts the database connection and
    // the server that use files in it.
    QTemporaryDir m_folder;
    server::Options m_options;
    std::unique_ptr<server::Server> m_server;
    QSqlDatabase m_database = QSqlDatabase::addDatabase("QSQLITE", "siege");
};

// "GET event.php?filter=last" gives "GET event.php".
QString endpointOf(const Caller::Request& request)
{
    return request.line.split('?').first();
}

} // namespace

// The sound request at the end of each attempt needs only some answer, not a success, since an
// accepted mutation may already have taken the name or answered the friend request.
void mutateRequests(int count, Random& random)
{
    using namespace std::chrono_literals;
    Siege siege;
    Tally accepted;
    for (; siege.attempt < count; ++siege.attempt) {
        const auto& [speaker, pattern] = soundRequests[siege.attempt % requestsPerRound];
        const Caller::Request sound{siege.filledIn(pattern.line), siege.filledIn(pattern.body)};

        Caller::Request mutated = sound;
        // A request without a body carries its values in its line, so that is what gets mutated.
        if (sound.body.isEmpty())
            mutated.line = mutateBytes(sound.line, random);
        else
            mutated.body = mutateJson(sound.body, 2, random);
        // A copy, so that a mutated login leaves the cookies as they are.
        Caller sender = siege.callers[oneIn(8, random) ? random.between(Ada, Nobody) : speaker];
        // One in eight is spoilt as a whole message, headers included. The server may then wait
        // for bytes that never come, so such a request gets 200ms instead of 20s.
        const bool garbled = oneIn(8, random);
        const QByteArray bytes =
            garbled ? mutateBytes(sender.bytesOf(sound), random) : sender.bytesOf(mutated);

        // Read just before sending, so that any difference comes from this request.
        const QStringList before = siege.contents();
        const int status = sender.sendBytes(bytes, garbled ? 200ms : 20s).status;
        // The data is read again only after a refusal. An accepted request may change it, and one
        // without an answer, with status 0, is not compared.
        require(status < 400 || siege.contents() == before, "a refused request changed the data: " + bytes);
        require(status < 503, "a request made the server fail: " + bytes);
        // Counted under the sound request's endpoint, since the line that was sent may be
        // unreadable.
        if (status == 200)
            accepted.count(endpointOf(sound));

        // The sound request moves the data on, and comes after whatever a garbled one may still be doing.
        require(siege.callers[speaker].send(sound).status != 0,
                "the server stopped answering after: " + bytes);
    }

    // Only a mutated request that gets through has been to the bottom of its endpoint.
    QStringList endpoints;
    for (const SoundRequest& sound : soundRequests)
        endpoints << endpointOf(sound.request);
    // Several requests of the story share an endpoint, such as the two that get
    // `challenge_reqs.php`.
    endpoints.removeDuplicates();
    accepted.close(count >= 5000, endpoints);
}

} // namespace kinetra::soak
