/*
 * Keeps the rep races between friends, each a row in `challenges`. A row is unanswered while
 * `ends_at` is null; accepting sets a time ahead, and declining ends it at once. Endpoints for an
 * existing race load the player's half of the row through `sideIn`, refuse what its state does not
 * allow, and only then write. No coins move here: the counts and the two seen flags tell who can
 * still claim.
 */
#include "server/api/Challenges.h"

#include "server/api/Logins.h"
#include "server/api/Time.h"

namespace kinetra::server {

namespace {

constexpr int exerciseTypes = 4;
/// Twice this still fits the game's purse.
constexpr int highestWager = 1'000'000'000;
// 30 days, which is 43,200 minutes.
constexpr int longestMinutes = 30 * day / minute;
constexpr int highestCount = 1'000'000;

/// These may all end while the player is away, and the ended list must still hold every one.
constexpr int mostStakes = challengesListed / 2;
/// One friend alone cannot fill a player's list of received challenges.
constexpr int mostUnansweredFromOne = 10;

/// One side's share of a challenge.
struct Side {
    bool isRequester = false;
    int count = 0;
    bool seen = false;
    bool opponentSeen = false;
    int minutes = 0;
    /// 0 until the challenge is answered.
    qint64 endsAt = 0;
    KINETRA_FIELDS(isRequester, count, seen, opponentSeen, minutes, endsAt)

    bool isAnswered() const { return endsAt != 0; }
    /// A result that has been claimed stands, even if the clock is set back.
    bool isOver(qint64 now) const { return isAnswered() && (now >= endsAt || seen || opponentSeen); }
};

// Reads the row from the account's point of view, so callers need not care which side it is. Each
// half of the union matches one side and swaps the columns to suit: for the addressee, `count` is
// `addressee_count` and `opponentSeen` is `requester_seen`. The column order must follow the
// fields of `Side`.
Side sideIn(Database& database, int challenge, int account)
{
    const auto side = database.row<Side>(
        "SELECT 1, requester_count, requester_seen, addressee_seen, minutes, ends_at FROM challenges"
        " WHERE id = ? AND requester = ? UNION ALL "
        "SELECT 0, addressee_count, addressee_seen, requester_seen, minutes, ends_at FROM challenges"
        " WHERE id = ? AND addressee = ?",
        {challenge, account, challenge, account});
    if (side)
        return *side;
    // Neither half matched, so a second look tells a race of other players (403) from an id that
    // does not exist (404).
    if (database.row<int>("SELECT id FROM challenges WHERE id = ?", {challenge}))
        throw Refusal{Status::Forbidden, "That challenge is not yours."};
    throw Refusal{Status::NotFound, "There is no such challenge."};
}

/// Of a request's two fields, one for each side, the player may fill only their own.
const char* ownField(const Call& call, const Side& side, const char* requesters, const char* addressees)
{
    if (!call.fields.text(side.isRequester ? addressees : requesters).isEmpty())
        throw Refusal{Status::Forbidden, "That is your opponent's side."};
    return side.isRequester ? requesters : addressees;
}

/// Ends the unanswered challenges that meet the condition as draws of 0 to 0, which only their senders, who
/// alone have paid, can claim.
void decline(const Call& call, const char* condition, const QVariantList& values)
{
    // The condition lands behind an AND, so one with an OR needs its own brackets, or it would
    // reach answered races too. The two times are bound before its values. With `ends_at` set to
    // now, the challenge is answered and over at once, and no later answer is taken.
    call.database->run(QString("UPDATE challenges SET declined = 1, addressee_seen = 1, answered_at = ?,"
                               " ends_at = ? WHERE ends_at IS NULL AND ") +
                           condition,
                       QVariantList{call.now, call.now} + values);
}

/// A stake is open while its challenge is unanswered or running, and then until its coins are claimed.
void requireRoomForStake(const Call& call, int account)
{
    // UNION drops repeated ids, so a race that fits two parts counts once. The first part also
    // covers unanswered challenges that the player sent, as they stand at 0 to 0. The second must
    // leave unanswered ones out, because the addressee has staked nothing yet. The last two catch
    // running races in which the player is behind, say 5 to 8, and which the owed conditions miss.
    static const QString countStakes =
        "SELECT COUNT(*) FROM (SELECT id FROM challenges WHERE requester = ? AND " + requesterIsOwed +
        " UNION SELECT id FROM challenges WHERE addressee = ? AND ends_at IS NOT NULL AND " +
        addresseeIsOwed +
        " UNION SELECT id FROM challenges WHERE requester = ? AND ends_at > ?"
        " UNION SELECT id FROM challenges WHERE addressee = ? AND ends_at > ?) stakes";
    const int stakes =
        *call.database->row<int>(countStakes, {account, account, account, call.now, account, call.now});
    // With 49 stakes open one more is allowed, which makes 50; then the player must wait.
    if (stakes >= mostStakes)
        throw Refusal{Status::TooManyRequests, "You have too many races open."};
}

void requireRoomInInbox(Database& database, int requester, int addressee)
{
    const auto senders =
        database.rows<int>("SELECT requester FROM challenges WHERE addressee = ? AND ends_at IS NULL LIMIT ?",
                           {addressee, challengesListed});
    // Below the limit the list is complete, so the count for this one sender is exact.
    if (senders.size() >= challengesListed || senders.count(requester) >= mostUnansweredFromOne)
        throw Refusal{Status::TooManyRequests, "That player has too many challenges to answer."};
}

} // namespace

Reply sendChallenge(const Call& call)
{
    const int requester = namedPlayer(call);
    const int addressee = call.fields.number("requested_user_id");
    const int coins = call.fields.number("amount", 0, highestWager);
    const int exercise = call.fields.number("type_id", 1, exerciseTypes);
    const int minutes = call.fields.number("duration", 1, longestMinutes);

    // A friendship is one row in either direction, so both ids are offered for both columns.
    if (!call.database->row<int>("SELECT id FROM friendships"
                                 " WHERE accepted = 1 AND requester IN (?, ?) AND addressee IN (?, ?)",
                                 {requester, addressee, requester, addressee}))
        throw Refusal{Status::Forbidden, "Only a friend can be challenged."};
    requireRoomForStake(call, requester);
    requireRoomInInbox(*call.database, requester, addressee);
    call.database->run("INSERT INTO challenges (requester, addressee, coins, exercise, minutes, requested_at)"
                       " VALUES (?, ?, ?, ?, ?, ?)",
                       {requester, addressee, coins, exercise, minutes, call.now});
    return {};
}

Reply answerChallenge(const Call& call)
{
    const int account = player(call);
    const int id = call.fields.number("challenge_id");
    const bool accepts = call.fields.isAcceptance("status");

    const Side side = sideIn(*call.database, id, account);
    if (side.isRequester)
        throw Refusal{Status::Forbidden, "That is not yours to answer."};
    if (side.isAnswered())
        throw Refusal{Status::Conflict, "That challenge is answered already."};

    if (accepts) {
        // Only accepting opens a stake. Declining must work even for a player who has no room
        // left.
        requireRoomForStake(call, account);
        // The time runs from the answer, not from the request: 90 minutes accepted now end 5400
        // seconds from now.
        call.database->run("UPDATE challenges SET answered_at = ?, ends_at = ? WHERE id = ?",
                           {call.now, call.now + side.minutes * minute, id});
    } else {
        decline(call, "id = ?", {id});
    }
    return {};
}

Reply uploadCount(const Call& call)
{
    const int account = player(call);
    const int id = call.fields.number("challenge_id");
    const Side side = sideIn(*call.database, id, account);
    const int count =
        call.fields.number(ownField(call, side, "requester_count", "addressee_count"), 0, highestCount);

    if (!side.isAnswered() || side.isOver(call.now))
        throw Refusal{Status::Conflict, "That race is not running."};
    // An equal count passes, so an upload whose reply was lost can be sent again.
    if (count < side.count)
        throw Refusal{Status::Conflict, "A count can only rise."};

    call.database->run(side.isRequester ? "UPDATE challenges SET requester_count = ? WHERE id = ?"
                                        : "UPDATE challenges SET addressee_count = ? WHERE id = ?",
                       {count, id});
    return {};
}

Reply markSeen(const Call& call)
{
    const int account = player(call);
    const int id = call.fields.number("challenge_id");
    const Side side = sideIn(*call.database, id, account);
    // Only 1 is taken, so a claim cannot be undone.
    const int seen = call.fields.number(ownField(call, side, "requester_seen", "addressee_seen"), 1, 1);

    if (!side.isOver(call.now))
        throw Refusal{Status::Conflict, "That race is not over."};
    // This keeps a result from being claimed twice. It also stops the addressee of a declined
    // challenge, whose flag `decline` has set already.
    if (side.seen)
        throw Refusal{Status::Conflict, "That result is claimed already."};

    call.database->run(side.isRequester ? "UPDATE challenges SET requester_seen = ? WHERE id = ?"
                                        : "UPDATE challenges SET addressee_seen = ? WHERE id = ?",
                       {seen, id});
    return {};
}

void declineChallengesBetween(const Call& call, int one, int other)
{
    // Either of the two may have sent the challenge.
    decline(call, "requester IN (?, ?) AND addressee IN (?, ?)", {one, other, one, other});
}

void leaveChallenges(const Call& call, int account)
{
    Database& database = *call.database;
    // This must come while the rows still carry the account's id. It turns the challenges waiting
    // for this player into draws that their senders can claim.
    decline(call, "addressee = ?", {account});

    // What nobody else has a stake in goes with the account.
    database.run("DELETE FROM challenges"
                 " WHERE (requester = ? AND (addressee IS NULL OR ends_at IS NULL OR declined = 1))"
                 " OR (addressee = ? AND requester IS NULL)",
                 {account, account});

    // Leaving a running race forfeits its repetitions, so the player who stays wins or draws.
    database.run("UPDATE challenges SET requester_count = 0 WHERE requester = ? AND ends_at > ?",
                 {account, call.now});
    // Races that have ended keep their counts, and with them their results. In a running one, 25
    // to 40 with the addressee leaving becomes 25 to 0, and the requester is owed.
    database.run("UPDATE challenges SET addressee_count = 0 WHERE addressee = ? AND ends_at > ?",
                 {account, call.now});
}

void requireSideIn(Database& database, int challenge, int account)
{
    // Only the refusal matters here, so the side is dropped.
    sideIn(database, challenge, account);
}

} // namespace kinetra::server
