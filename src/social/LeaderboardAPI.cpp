/*
 * Loads the global or the friends leaderboard and turns it into rows for the screen. `choose`
 * stores the wanted board in the record's `freindsOnly`, and `fetch` reads that flag to pick the
 * query, so a switch has to call them in this order. The global reply brings the player's rank
 * with it, while the friends reply is a plain list in which the rank is found by position. Both
 * end in `show`.
 */
#include "social/LeaderboardAPI.h"

#include "core/Numbers.h"
#include "social/FriendsPanel.h"

namespace kinetra {
namespace {

using Player = LeaderboardAPI::Player;

struct PlayerPosition {
    int Rank = -1;
    KINETRA_FIELDS(Rank)
};

struct LeaderboardData {
    QList<Player> Leaderboard;
    PlayerPosition CurrentUser_Rank;
    KINETRA_FIELDS(Leaderboard, CurrentUser_Rank)

    bool isSound() const
    {
        // An empty board still counts if it comes with a rank of 0 or more. Rank 0 passes here and
        // reads as "You have no place yet" in `show`.
        const bool tellsAnything = CurrentUser_Rank.Rank >= 0 || !Leaderboard.isEmpty();
        return tellsAnything && std::ranges::all_of(Leaderboard, &Player::isSound);
    }
};

} // namespace

Routine LeaderboardAPI::StartProcess()
{
    guest = record().playerID.isEmpty();
    choose(record().freindsOnly, record().freindsOnly ? "Friends Leaderboard" : "Global Leaderboard");
    loading = true;
    if (!guest)
        co_await gameData().UpdateUser();
    fetch();
}

void LeaderboardAPI::Global()
{
    choose(false, "Global Leaderboard");
    fetch();
}

void LeaderboardAPI::Freinds()
{
    choose(true, "Freinds Leaderboard");
    fetch();
}

void LeaderboardAPI::loadMoreButton()
{
    // This is a total, not an offset: the second load asks for 100 rows, and `show` numbers them
    // from 1 again.
    AmountLoaded += pageSize;
    fetch();
}

void LeaderboardAPI::choose(bool friendsOnly, const QString& title)
{
    // The comparison needs the old flag, so it comes before the assignment below. Reloading the
    // same board leaves its rows up until the reply is in.
    if (friendsOnly != record().freindsOnly) {
        Store.show({});
        PlayerPositionText = QString();
    }
    record().freindsOnly = friendsOnly;
    LoadMore = !friendsOnly;
    Title = title;
}

void LeaderboardAPI::fetch()
{
    // A late reply to the last query may be for the other board.
    m_fetch.cancel();
    loading = true;
    m_fetch = record().freindsOnly ? FriendsLeaderboard() : GetRequest();
}

Routine LeaderboardAPI::GetRequest()
{
    const WebReply reply =
        co_await api().QueryGet("test/leaderboard.php", "amount", AmountLoaded, "user_id", record().playerID);
    // Cleared before the reply is judged, so a failed query ends the loading state too. The rows
    // shown before then stay.
    loading = false;
    const auto board = succeeded(reply) ? readRecord<LeaderboardData>(reply.body) : std::nullopt;
    if (board && board->isSound())
        show(board->Leaderboard, board->CurrentUser_Rank.Rank);
}

Routine LeaderboardAPI::FriendsLeaderboard()
{
    const WebReply reply =
        co_await api().QueryGet("friends_leaderboard.php", "current_user_id", record().playerID);
    loading = false;
    if (const auto players = succeeded(reply) ? readSoundList<Player>(reply.body) : std::nullopt) {
        // A player at index 2 gets place 3, and one who is not listed gets 0. An empty `playerID`
        // converts to 0, which matches nobody, since sound rows have IDs above 0.
        const auto own = std::ranges::find(*players, record().playerID.toInt(), &Player::ID);
        show(*players, own == players->end() ? 0 : static_cast<int>(own - players->begin()) + 1);
    }
}

void LeaderboardAPI::show(const QList<Player>& players, int position)
{
    QList<Row> rows;
    for (const Player& player : players) {
        rows << Row{{"rank", QString("%1. ").arg(rows.size() + 1)},
                    {"playerName", player.Username},
                    {"playerLevel", QString::number(player.Level)},
                    {"own", player.ID == record().playerID.toInt()}};
    }
    Store.show(rows);
    PlayerPositionText = position > 0 ? "Your Rank " + ordinal(position) : "You have no place yet";
}

} // namespace kinetra
