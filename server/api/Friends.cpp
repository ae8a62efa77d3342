/*
 * Keeps requests and friendships as rows of one table, told apart by the accepted column: sending
 * inserts a row, accepting sets the column to 1, and declining deletes the row in either state.
 * Each endpoint first settles who is asking through the login cookie, then checks, and writes
 * last; a failed check throws a Refusal. The checks and the write that rests on them are separate
 * statements, so they hold together only inside the single write transaction that the route table
 * asks for.
 */
#include "server/api/Friends.h"

#include "server/api/Challenges.h"
#include "server/api/Logins.h"
#include "server/api/Time.h"

namespace kinetra::server {

namespace {

/// The rest are listed as these are answered.
constexpr int requestsListed = 200;
// Only unanswered requests count, so each one that is accepted or declined makes room for another.
constexpr int mostRequestsSent = 200;

// The fields stand in the order of the columns that listFriends selects, whose names differ from
// these, so the two must change together.
struct Friend {
    int ID = 0;
    QString Addressee_ID, Addressee_Name, Addressee_level, Requester_ID, Requester_Name, Requester_level;
    KINETRA_FIELDS(ID, Addressee_ID, Addressee_Name, Addressee_level, Requester_ID, Requester_Name,
                   Requester_level)
};

struct FriendRequest {
    int ID = 0;
    QString Username;
    Moment Requested_at;
    KINETRA_FIELDS(ID, Username, Requested_at)
};

struct Friendship {
    int requester = nobody;
    int addressee = nobody;
    bool accepted = false;
    KINETRA_FIELDS(requester, addressee, accepted)
};

void requireRoomForFriend(Database& database, int account)
{
    // COUNT yields a row even when nothing matches, so the result can be dereferenced unchecked.
    if (*database.row<int>(
            "SELECT COUNT(*) FROM friendships WHERE accepted = 1 AND (requester = ? OR addressee = ?)",
            {account, account}) >= mostFriends)
        throw Refusal{Status::TooManyRequests, "One of you has too many friends."};
}

} // namespace

Reply listFriends(const Call& call)
{
    const int account = listOwner(call);
    // The player may stand on either side of a friendship, so the CASE sorts by the level of the
    // other side: where player 7 is the requester, the addressee's level counts. The id settles
    // ties.
    return jsonReply(call.database->rows<Friend>(
        "SELECT f.id, a.id, a.name, a.level, r.id, r.name, r.level FROM friendships f"
        " JOIN accounts a ON a.id = f.addressee JOIN accounts r ON r.id = f.requester"
        " WHERE f.accepted = 1 AND (f.requester = ? OR f.addressee = ?)"
        " ORDER BY CASE WHEN f.requester = ? THEN a.level ELSE r.level END DESC, f.id LIMIT ?",
        {account, account, account, mostFriends}));
}

Reply listFriendRequests(const Call& call)
{
    return jsonReply(call.database->rows<FriendRequest>(
        "SELECT f.id, r.name, f.requested_at FROM friendships f JOIN accounts r ON r.id = f.requester"
        " WHERE f.addressee = ? AND f.accepted = 0 ORDER BY f.id DESC LIMIT ?",
        {listOwner(call), requestsListed}));
}

Reply sendFriendRequest(const Call& call)
{
    const int requester = namedPlayer(call);
    const int addressee = call.fields.number("requested_user_id");
    Database& database = *call.database;

    if (addressee == requester)
        throw Refusal{Status::BadRequest, "That is your own id."};
    if (!database.row<int>("SELECT id FROM accounts WHERE id = ?", {addressee}))
        throw Refusal{Status::NotFound, "There is no such player."};
    // Finds a row in either direction, accepted or not. With equal ids refused above, players 3
    // and 8 match only as 3 to 8 or 8 to 3.
    if (database.row<int>("SELECT id FROM friendships WHERE requester IN (?, ?) AND addressee IN (?, ?)",
                          {requester, addressee, requester, addressee}))
        throw Refusal{Status::Conflict, "You are friends already, or one of you has asked."};
    // The addressee's room is checked only on acceptance.
    requireRoomForFriend(database, requester);
    if (*database.row<int>("SELECT COUNT(*) FROM friendships WHERE requester = ? AND accepted = 0",
                           {requester}) >= mostRequestsSent)
        throw Refusal{Status::TooManyRequests, "Too many of your requests are unanswered."};

    database.run("INSERT INTO friendships (requester, addressee, requested_at) VALUES (?, ?, ?)",
                 {requester, addressee, call.now});
    return {};
}

Reply answerFriendRequest(const Call& call)
{
    const int account = player(call);
    const int id = call.fields.number("req_id");
    const bool accepts = call.fields.isAcceptance("status");
    Database& database = *call.database;

    const auto friendship =
        database.row<Friendship>("SELECT requester, addressee, accepted FROM friendships WHERE id = ?", {id});
    if (!friendship)
        throw Refusal{Status::NotFound, "There is no such request."};
    // The addressee may accept or decline. The requester may only decline, which withdraws an open
    // request or ends the friendship.
    if (account != friendship->addressee && (accepts || account != friendship->requester))
        throw Refusal{Status::Forbidden, "That is not yours to answer."};
    if (accepts && friendship->accepted)
        throw Refusal{Status::Conflict, "You are friends already."};

    if (accepts) {
        // Either side may have gained friends since the request was sent, so both are counted
        // again.
        requireRoomForFriend(database, friendship->requester);
        requireRoomForFriend(database, friendship->addressee);
        database.run("UPDATE friendships SET accepted = 1 WHERE id = ?", {id});
    } else {
        database.run("DELETE FROM friendships WHERE id = ?", {id});
        declineChallengesBetween(call, friendship->requester, friendship->addressee);
    }
    return {};
}

} // namespace kinetra::server
