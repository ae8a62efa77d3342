/*
 * Maps each method and path to an endpoint and runs it with the transaction its kind of work
 * needs. A request first goes through findRoute, and the route found is then handed to screen,
 * answer or release. These three differ only in which function of the route they run and under
 * which work; all go through run, which turns refusals and failures into replies, and through
 * call, which checks the token, reads the fields and opens the transaction.
 */
#include "server/api/Routes.h"

#include "server/SparingLog.h"
#include "server/api/Accounts.h"
#include "server/api/Boards.h"
#include "server/api/ChallengeLists.h"
#include "server/api/Challenges.h"
#include "server/api/Events.h"
#include "server/api/Friends.h"
#include "server/api/Secrets.h"
#include "server/api/Shop.h"

namespace kinetra::server {

namespace {

Reply checkVersion(const Call& call)
{
    const auto version = QVersionNumber::fromString(call.fields.text("Current_version"));
    // Normalizing drops trailing zeros on both sides. Otherwise 1.2 would sort below 1.2.0, and a
    // client that reports the shorter form would be told that it is out of date.
    const bool isRecent = version.normalized() >= call.options.minimumClientVersion.normalized();
    return {isRecent ? "true" : "false", Status::Ok, Reply::plainText};
}

// A path may appear once for each method it takes. The two routes with a release have a screen
// that writes, since there is something to undo; the sign-up screen keeps the default, a read.
constexpr Route routes[] = {
    {"GET", "/kinetra/item-shop.php", Work::Instant, showShopStock},
    {"GET", "/kinetra/new_version.php", Work::Instant, checkVersion},

    {"POST", "/kinetra/users.php", Work::Password, signUp, screenSignUp},
    {.method = "POST",
     .path = "/kinetra/login-datacode.php",
     .work = Work::Password,
     .endpoint = logIn,
     .screen = screenLogIn,
     .screenWork = Work::Write,
     .release = releaseGuess,
     .countsLogins = true},
    {.method = "POST",
     .path = "/kinetra/user-delete.php",
     .work = Work::Password,
     .endpoint = deleteAccount,
     .screen = screenDeletion,
     .screenWork = Work::Write,
     .release = releaseGuess},
    {"GET", "/kinetra/getuser.php", Work::Read, showProfile},
    {"PUT", "/kinetra/user-update.php", Work::Write, publishProgress},

    {"GET", "/kinetra/friends.php", Work::Read, listFriends},
    {"GET", "/kinetra/friendreqs.php", Work::Read, listFriendRequests},
    {"POST", "/kinetra/friendreqs.php", Work::Write, sendFriendRequest},
    {"PATCH", "/kinetra/friendreqs.php", Work::Write, answerFriendRequest},

    {"POST", "/kinetra/challengereqs.php", Work::Write, sendChallenge},
    {"GET", "/kinetra/challengereqs.php", Work::Read, listReceivedChallenges},
    {"PATCH", "/kinetra/challengereqs.php", Work::Write, answerChallenge},
    {"GET", "/kinetra/challenge_reqs.php", Work::Read, showChallenges},
    {"PATCH", "/kinetra/challenge_update.php", Work::Write, uploadCount},
    {"GET", "/kinetra/challenge_ended.php", Work::Read, listEndedChallenges},
    {"PATCH", "/kinetra/challenge_reqs.php", Work::Write, markSeen},

    {"GET", "/kinetra/test/leaderboard.php", Work::Read, showGlobalBoard},
    {"GET", "/kinetra/friends_leaderboard.php", Work::Read, showFriendsBoard},

    {"GET", "/kinetra/event.php", Work::Instant, showCurrentEvent},
    {"GET", "/kinetra/event_logs.php", Work::Read, showEventBoard},
    {"POST", "/kinetra/event_logs.php", Work::Write, recordEventScore},
};

// A request that is bound to fail must cost no password's work.
static_assert(std::ranges::all_of(routes, [](const Route& route) {
    return route.work != Work::Password || route.screen;
}));

/// Any web page can have a browser send a form or plain text here, without asking.
bool isJson(const QByteArray& contentType)
{
    // Parameters after the semicolon are ignored, so "application/json; charset=utf-8" passes as
    // well.
    return contentType.split(';').first().trimmed().compare("application/json", Qt::CaseInsensitive) == 0;
}

Reply trouble(const Route& route, const QString& message, Status status = Status::Unavailable)
{
    // Static, so the failures of all routes go through the same log.
    static SparingLog failures;
    // The details go to the log alone, and the client gets a general message.
    failures.error(QString::fromLatin1(route.path) + " failed: " + message);
    return Refusal{status, "The server is in trouble. Try again later."}.reply();
}

Reply call(Route::Endpoint endpoint, Work work, const Request& request, const Options& options,
           Database* database)
{
    // Checked before the fields are read and before any transaction, so a request without the
    // token costs no database work. GET and POST pass without it.
    const bool needsToken = request.method == "PUT" || request.method == "PATCH";
    if (needsToken && !sameSecret(request.authorization, "Bearer " + options.apiToken.toUtf8()))
        throw Refusal{Status::Unauthorized, "The API token is missing or wrong."};

    // Fields that cannot be read refuse the request here, before a write transaction could make
    // others wait. For methods other than GET, findRoute has already made sure that the body is
    // declared as JSON.
    const Fields fields =
        request.method == "GET" ? Fields::ofQuery(request.query) : Fields::ofBody(request.body);
    // Declared outside the lambda, which fills it by reference, so that the reply outlasts the
    // transaction.
    Reply reply;
    // The clock is read inside the transaction, so that writes happen in the order of their times.
    const auto callEndpoint = [&] {
        reply = endpoint({request, fields, options, options.now().toSecsSinceEpoch(), database});
    };
    // Password and Instant work run without a transaction here. For them the database may be null,
    // so only Read and Write may dereference it.
    if (work == Work::Read)
        database->read(callEndpoint);
    else if (work == Work::Write)
        database->write(callEndpoint);
    else
        callEndpoint();
    return reply;
}

/// Calls an endpoint of the route, and turns whatever goes wrong into a reply.
Reply run(const Route& route, Route::Endpoint endpoint, Work work, const Request& request,
          const Options& options, Database* database)
{
    try {
        return call(endpoint, work, request, options, database);
    } catch (const Refusal& refusal) {
        // A refusal is an ordinary answer, so it is not logged.
        return refusal.reply();
    } catch (const StorageFailure& failure) {
        // A write in doubt keeps a status of its own, apart from the failures that are answered as
        // Unavailable.
        return trouble(route, failure.message,
                       failure.kind == StorageFailure::Kind::InDoubt ? Status::InDoubt : Status::Unavailable);
    } catch (const std::exception& failure) {
        // Takes in the std::bad_alloc that hashPassword throws when it cannot get its memory.
        return trouble(route, failure.what());
    }
}

} // namespace

Result<const Route*, Refusal> findRoute(const Request& request)
{
    bool isKnownPath = false;
    for (const Route& route : routes) {
        if (route.path != QByteArrayView(request.path))
            continue;
        // The search goes on, because the same path may be listed again with the right method: a
        // PATCH to challengereqs.php passes the POST and GET entries before it finds its own. Only
        // when the table is exhausted does a known path mean 405 rather than 404.
        if (route.method != request.method)
            isKnownPath = true;
        else if (route.method != "GET" && !isJson(request.contentType))
            return Refusal{Status::UnsupportedMediaType, "The body must be sent as application/json."};
        else
            return &route;
    }
    return isKnownPath ? Refusal{Status::MethodNotAllowed, "That address does not take this method."}
                       : Refusal{Status::NotFound, "There is no such address."};
}

Reply answer(const Route& route, const Request& request, const Options& options, Database* database)
{
    return run(route, route.endpoint, route.work, request, options, database);
}

Reply screen(const Route& route, const Request& request, const Options& options, Database& database)
{
    // The route must have a screen, as the pointer is called unchecked. The assertion above
    // ensures that for password routes, and the others have none.
    return run(route, route.screen, route.screenWork, request, options, &database);
}

Reply release(const Route& route, const Request& request, const Options& options, Database& database)
{
    // Only for routes that set a release; the pointer is null elsewhere.
    return run(route, route.release, Work::Write, request, options, &database);
}

} // namespace kinetra::server
