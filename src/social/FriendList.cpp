/*
 * Keeps the list of friends, the card of one friend and the friend requests. `ViewFreinds` fills
 * `m_friends`, and `LoadViewFriend` looks a friend up there before it asks for the profile. Two
 * numbers must not be mixed up: the friendship, which answers and removals use, and the account,
 * which names the other player.
 */
#include "social/FriendList.h"

#include "social/rules/Friends.h"

namespace kinetra {
namespace {

// `ID` is that of the friendship. The account ids arrive as text, and `toInt` gives 0 for text
// that is no number, so such a row is not sound.
struct Freind {
    int ID = 0;
    QString Addressee_ID, Addressee_Name, Addressee_level, Requester_ID, Requester_Name, Requester_level;
    KINETRA_FIELDS(ID, Addressee_ID, Addressee_Name, Addressee_level, Requester_ID, Requester_Name,
                   Requester_level)

    bool isSound() const { return ID > 0 && Addressee_ID.toInt() > 0 && Requester_ID.toInt() > 0; }
};

struct Request {
    int ID = 0;
    QString Username, Requested_at;
    KINETRA_FIELDS(ID, Username, Requested_at)

    bool isSound() const { return ID > 0; }
};

struct AddFreind {
    QString current_user_id, requested_user_id;
    KINETRA_FIELDS(current_user_id, requested_user_id)
};

struct AcceptFreind {
    QString req_id, status;
    KINETRA_FIELDS(req_id, status)
};

struct User {
    int ID = 0;
    QString Username, Level;
    KINETRA_FIELDS(ID, Username, Level)
};

} // namespace

Routine FriendList::ViewFreinds()
{
    return fetchList<Freind>("friends.php", [this](const QList<Freind>& friendships) {
        m_friends.clear();
        QList<Row> rows;
        for (const Freind& row : friendships) {
            // A friendship has two sides, and the player may be either one. If player 7 sent the
            // request to 9, the friend is the addressee 9; if 9 sent it, the friend is the
            // requester 9.
            const Friend other =
                row.Requester_ID == player()
                    ? Friend{row.ID, row.Addressee_ID.toInt(), row.Addressee_Name, row.Addressee_level}
                    : Friend{row.ID, row.Requester_ID.toInt(), row.Requester_Name, row.Requester_level};
            m_friends << other;
            // The rank is just the place in the server's order: the first row gets 1, as the
            // friend has been added to `m_friends` already.
            rows << Row{{"account", other.account},
                        {"playerName", "Name : " + other.name},
                        {"playerLevel", "Level : " + other.level},
                        {"rank", QString("Freindly Rank : %1.").arg(m_friends.size())}};
        }
        Store.show(rows);
    });
}

Routine FriendList::ViewFreindRequests()
{
    return fetchList<Request>("friendreqs.php", [this](const QList<Request>& requests) {
        Notification = !requests.isEmpty();
        FreindRequests.show(requests, [](const Request& request) {
            const QString title = request.Username + " Sent You A Friend Request - " + request.Requested_at;
            return Row{{"request", request.ID}, {"title", title}};
        });
    });
}

bool FriendList::AddFreindButton(const QString& typed)
{
    bool ownIsNumber = false;
    bool typedIsNumber = false;
    const int userId = player().toInt(&ownIsNumber);
    const int requestedId = typed.toInt(&typedIsNumber);
    // Both ids must be whole numbers, so "12a" is turned down, as is the player's own id. True
    // means only that a request was started, and its outcome arrives later as a cue.
    if (typed == player() || !ownIsNumber || !typedIsNumber)
        return false;
    PostRequest(userId, requestedId);
    return true;
}

Routine FriendList::PostRequest(int userId, int requestedId)
{
    const AddFreind request{QString::number(userId), QString::number(requestedId)};
    const WebReply reply = co_await api().JsonPost("friendreqs.php", request);
    if (succeeded(reply)) {
        Success.fire();
        // Counted only once the server has taken the request, so a refused one leaves the record
        // alone.
        countFriendRequest(record());
    } else if (isOverLimit(reply)) {
        tooManyFriends.fire();
    } else {
        fail(reply);
    }
}

void FriendList::OpenFreindRequests()
{
    // Fetched again at each opening, so the panel does not rest on the list from the last redraw.
    ViewFreindRequests();
    Freinds = true;
}

Routine FriendList::Manage(int request, QString status)
{
    if (busy)
        co_return;
    busy = true;
    const WebReply reply = co_await answer(request, status);
    busy = false;
    // The limit has its own cue and is tested first; other replies go through the common report.
    if (isOverLimit(reply))
        tooManyFriends.fire();
    else
        reportAnswer(reply);
}

void FriendList::LoadViewFriend(int ID)
{
    // The parameter is an account, not a friendship. One that is not in the list opens no card.
    const auto listed = std::ranges::find(m_friends, ID, &Friend::account);
    if (listed == m_friends.end())
        return;
    // Without this, a slow reply for the friend picked before could replace the card of the one
    // picked now.
    m_opening.cancel();
    m_opening = ViewFriend(*listed);
}

// Takes a copy of the friend, because `ViewFreinds` may empty `m_friends` while the profile is
// awaited.
Routine FriendList::ViewFriend(Friend shown)
{
    const WebReply reply = co_await api().QueryGet("getuser.php", "id", shown.account);
    // Without a profile, the card shows what the list knows of this friend.
    if (!succeeded(reply)) {
        // The failure is reported, yet the card still opens below with the name and level from the
        // list.
        Q_EMIT failed();
    } else if (const auto user = readRecord<User>(reply.body); user && user->ID == shown.account) {
        shown.level = user->Level;
        shown.name = user->Username;
    }
    // `RemoveFriend` needs the friendship, and a challenge needs the account, so both are kept.
    OpenFriend = shown.friendship;
    OpenFriendID = shown.account;
    friendName = shown.name;
    friendLevel = "lvl." + shown.level;
    viewFriend = true;
}

Routine FriendList::RemoveFriend()
{
    if (busy)
        co_return;
    busy = true;
    // A friendship ends with the same status that turns down a request. The card closes only if
    // the answer was accepted, so after a failure the player can try again.
    const WebReply reply = co_await answer(OpenFriend, "Declined");
    busy = false;
    if (reportAnswer(reply))
        CloseFriend();
}

Pending<WebReply> FriendList::answer(int friendship, const QString& status) const
{
    const AcceptFreind body{QString::number(friendship), status};
    return api().BearerJsonWrite("friendreqs.php", body);
}

} // namespace kinetra
