#include "server/api/ChallengeLists.h"

#include "server/api/Challenges.h"
#include "server/api/Logins.h"
#include "server/api/Time.h"

namespace kinetra::server {

namespace {

/// The game uploads its count when the minutes that it was told have passed. Telling it a little less leaves
/// that upload time to arrive, or to time out and be sent again, even when the time left is a whole number of
/// minutes.
constexpr qint64 uploadMargin = 20;

// The four records hold much the same, but the game expects a text in one where it expects a number in
// another.
struct ReceivedChallenge {
    QString ID, Username, Coins, Duration;
    Moment Requested_at, Accepted_at;
    QString Type_ID;
    KINETRA_FIELDS(ID, Username, Coins, Duration, Requested_at, Accepted_at, Type_ID)
};

struct LiveChallenge {
    QString ID, Coins, Type_ID, Duration;
    Moment Requested_at, Accepted_at;
    QString Requester_ID, Requester_Name, Requester_count, Addressee_ID, Addressee_Name, Addressee_count;
    TimeLeft time_remaining;
    KINETRA_FIELDS(ID, Coins, Type_ID, Duration, Requested_at, Accepted_at, Requester_ID, Requester_Name,
                   Requester_count, Addressee_ID, Addressee_Name, Addressee_count, time_remaining)
};

struct EndedChallenge {
    QString ID, Type_ID, Duration, Requester_ID, Requester_Name, Addressee_ID, Addressee_Name;
    Moment Requested_at, Accepted_at;
    int Coins = 0, Requester_count = 0, Requester_seen = 0, Addressee_count = 0, Addressee_seen = 0;
    KINETRA_FIELDS(ID, Coins, Type_ID, Duration, Requested_at, Accepted_at, Requester_ID, Requester_Name,
                   Requester_count, Requester_seen, Addressee_ID, Addressee_Name, Addressee_count,
                   Addressee_seen)
};

struct SingleChallenge {
    int ID = 0, Coins = 0, Type_ID = 0, Duration = 0;
    Moment Requested_at, Accepted_at;
    int Requester_ID = 0, Requester_count = 0, Addressee_ID = 0, Addressee_count = 0;
    QString Requester_Name, Addressee_Name;
    KINETRA_FIELDS(ID, Coins, Type_ID, Duration, Requested_at, Accepted_at, Requester_ID, Requester_Name,
                   Requester_count, Addressee_ID, Addressee_Name, Addressee_count)
};

const QString terms = "c.id, c.coins, c.exercise, c.minutes, c.requested_at, c.answered_at";
const QString requester = "COALESCE(r.id, 0), COALESCE(r.name, 'Deleted player'), c.requester_count";
const QString addressee = "COALESCE(a.id, 0), COALESCE(a.name, 'Deleted player'), c.addressee_count";

QString select(const QStringList& columns, const QString& conditions)
{
    return "SELECT " + columns.join(", ") +
           " FROM challenges c LEFT JOIN accounts r ON r.id = c.requester"
           " LEFT JOIN accounts a ON a.id = c.addressee WHERE " +
           conditions;
}

/// The ids of the challenges that ended last. It takes the limit after the conditions' values.
QString newest(const QString& conditions)
{
    return "SELECT id FROM (SELECT id FROM challenges WHERE " + conditions +
           " ORDER BY ends_at DESC, id DESC LIMIT ?) newest";
}

Reply showOneChallenge(const Call& call)
{
    const int account = player(call);
    const int id = call.fields.number("challenge_id");
    requireSideIn(*call.database, id, account);
    return jsonReply(
        *call.database->row<SingleChallenge>(select({terms, requester, addressee}, "c.id = ?"), {id}));
}

Reply listLiveChallenges(const Call& call)
{
    // A sender who never got a reply learns from this list whether the challenge arrived.
    const int account = listOwner(call);
    return jsonReply(call.database->rows<LiveChallenge>(
        select({terms, requester, addressee, "COALESCE(c.ends_at - ?, c.minutes * 60)"},
               "c.declined = 0 AND ((c.requester = ? AND c.ends_at IS NULL)"
               " OR (c.requester = ? AND c.ends_at > ?) OR (c.addressee = ? AND c.ends_at > ?))"
               " ORDER BY c.ends_at IS NULL, c.ends_at, c.id LIMIT ?"),
        {call.now + uploadMargin, account, account, call.now, account, call.now, challengesListed}));
}

} // namespace

Reply listReceivedChallenges(const Call& call)
{
    return jsonReply(call.database->rows<ReceivedChallenge>(
        select({"c.id, r.name, c.coins, c.minutes, c.requested_at, c.answered_at, c.exercise"},
               "c.addressee = ? AND c.ends_at IS NULL ORDER BY c.id DESC LIMIT ?"),
        {listOwner(call), challengesListed}));
}

Reply showChallenges(const Call& call)
{
    return call.fields.has("challenge_id") ? showOneChallenge(call) : listLiveChallenges(call);
}

Reply listEndedChallenges(const Call& call)
{
    // The list is cut short, but never by coins that wait to be claimed. Each of the four parts has an index,
    // so none reads more of the player's history than it gives.
    static const QString candidates =
        QStringList{newest("requester = ? AND (ends_at <= ? OR declined = 1) AND " + requesterIsOwed),
                    newest("addressee = ? AND ends_at <= ? AND " + addresseeIsOwed),
                    newest("requester = ? AND ends_at <= ?"),
                    newest("addressee = ? AND ends_at <= ? AND declined = 0")}
            .join(" UNION ");
    static const QString list =
        select({terms, requester, "c.requester_seen", addressee, "c.addressee_seen"},
               "c.id IN (SELECT id FROM challenges WHERE id IN (" + candidates +
                   ") ORDER BY CASE WHEN requester = ? THEN " + requesterIsOwed + " ELSE " + addresseeIsOwed +
                   " END DESC, ends_at DESC, id DESC LIMIT ?) ORDER BY c.ends_at DESC, c.id DESC");

    const int account = listOwner(call);
    const QVariantList part{account, call.now, challengesListed};
    return jsonReply(call.database->rows<EndedChallenge>(list, part + part + part + part +
                                                                   QVariantList{account, challengesListed}));
}

} // namespace kinetra::server
