/*
 * Answers the read requests for a player's profile and for the global, friends' and event boards.
 * A function settles which player it answers for, runs one query or more and hands the records to
 * `jsonReply`. Columns fill a record in the order of its `KINETRA_FIELDS`, so a SELECT and its
 * record must change together. `circle` and `shownName` are shared, and each needs the player's id
 * bound three times at the place where it stands.
 */
#include "server/api/Boards.h"

#include "server/api/Friends.h"
#include "server/api/Logins.h"
#include "server/api/Standings.h"

namespace kinetra::server {

namespace {

constexpr int longestBoard = 1000;

struct Player {
    int ID = 0;
    QString Username;
    int Level = 0;
    KINETRA_FIELDS(ID, Username, Level)
};

// All three stay 0 when the asker has no standing.
struct PlayerPosition {
    int ID = 0, Level = 0, Rank = 0;
    KINETRA_FIELDS(ID, Level, Rank)
};

struct LeaderboardData {
    QList<Player> Leaderboard;
    PlayerPosition CurrentUser_Rank;
    KINETRA_FIELDS(Leaderboard, CurrentUser_Rank)
};

struct EventPlayer {
    int User_ID = 0;
    QString Username;
    int Rating = 0, Kills = 0;
    KINETRA_FIELDS(User_ID, Username, Rating, Kills)
};

struct User {
    QString ID, Username, Level;
    KINETRA_FIELDS(ID, Username, Level)
};

/// The ids of a player and their friends. It takes the player's id three times.
const QString circle = "SELECT CAST(? AS INTEGER)"
                       " UNION ALL SELECT addressee FROM friendships WHERE requester = ? AND accepted = 1"
                       " UNION ALL SELECT requester FROM friendships WHERE addressee = ? AND accepted = 1";

/// The name of account `a`, as the player in the middle of that circle may see it.
const QString shownName =
    "CASE WHEN a.anonymous = 0 OR a.id IN (" + circle + ") THEN a.name ELSE 'Anonymous' END";

} // namespace

Reply showProfile(const Call& call)
{
    const int shown = call.fields.number("id");
    const int account = viewer(call);
    // The circle inside `shownName` comes before the WHERE, so its three ids are bound first and
    // the player to show last.
    const auto user =
        call.database->row<User>("SELECT a.id, " + shownName + ", a.level FROM accounts a WHERE a.id = ?",
                                 {account, account, account, shown});
    if (!user)
        throw Refusal{Status::NotFound, "There is no such player."};
    return jsonReply(*user);
}

Reply showGlobalBoard(const Call& call)
{
    // A larger amount is cut, not refused: 5000 gives at most 1000 players.
    const int amount = std::min(call.fields.number("amount"), longestBoard);
    const int asker = call.fields.isBlank("user_id") ? nobody : call.fields.number("user_id");
    const int account = viewer(call);
    Database& database = *call.database;

    LeaderboardData board;
    board.Leaderboard = database.rows<Player>(
        "SELECT a.id, " + shownName + ", a.level FROM accounts a ORDER BY a.level DESC, a.id LIMIT ?",
        {account, account, account, amount});
    if (const auto standing = standingOf(database, asker))
        board.CurrentUser_Rank = {asker, standing->level, placeOf(database, *standing)};
    return jsonReply(board);
}

Reply showFriendsBoard(const Call& call)
{
    const int account = listOwner(call);
    // No name is masked, since the whole list lies within the player's own circle. The circle
    // includes the player, hence one row more than `mostFriends`.
    return jsonReply(call.database->rows<Player>("SELECT id, name, level FROM accounts WHERE id IN (" +
                                                     circle + ") ORDER BY level DESC, id LIMIT ?",
                                                 {account, account, account, mostFriends + 1}));
}

Reply showEventBoard(const Call& call)
{
    const int event = call.fields.number("event_id");
    const int account = viewer(call);
    // Between equal ratings the earlier `scored_at` stands higher. `recordEventScore` moves that
    // time only with a better rating, so sending the same score again costs no place.
    return jsonReply(call.database->rows<EventPlayer>(
        "SELECT a.id, " + shownName +
            ", s.rating, s.kills FROM event_scores s JOIN accounts a ON a.id = s.account"
            " WHERE s.event = ? ORDER BY s.rating DESC, s.scored_at, s.account LIMIT ?",
        {account, account, account, event, longestBoard}));
}

} // namespace kinetra::server
