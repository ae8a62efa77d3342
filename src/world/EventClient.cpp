/*
 * Fetches the online event and its leaderboard. At the start GetEventType writes the server's
 * event into the record, and showBanner reads it back from there. The board's request uses the
 * event ID from that same record.
 */
#include "world/EventClient.h"

#include "core/Log.h"
#include "core/Numbers.h"
#include "shell/Replies.h"
#include "world/rules/OnlineEvent.h"

namespace kinetra {
namespace {

struct Event {
    int ID = 0;
    int Dungeon_ID = 0;
    bool Boss = false;
    int ExerciseType_ID = 0;
    QString Start_date;
    QString End_date;

    KINETRA_FIELDS(ID, Dungeon_ID, Boss, ExerciseType_ID, Start_date, End_date)
};

struct Player {
    int User_ID = 0;
    QString Username;
    int Rating = 0;
    int Kills = 0;

    KINETRA_FIELDS(User_ID, Username, Rating, Kills)
};

} // namespace

void EventClient::OpenEventLeaderboard()
{
    // While a request is under way, opening the board again only shows it and sends no second one.
    if (!boardLoading)
        GetEventLeaderboard();
    boardOpen = true;
}

Routine EventClient::GetEventType()
{
    const WebReply reply = co_await api().QueryGet("event.php", "filter", "last");
    if (!succeeded(reply))
        co_return;
    log::debug(QString::fromUtf8(reply.body));
    const auto events = readList<Event>(reply.body);
    // A failed, unreadable or empty reply leaves the record's previous event as it was and the
    // banner unset.
    if (!events || events->isEmpty())
        co_return;

    const Event& current = events->first();
    record().EventDatabaseReference = current.ID;
    record().EventThemeID = current.Dungeon_ID;
    record().IsBoss = current.Boss;
    record().ExerciseTypeID = current.ExerciseType_ID;
    showBanner();
}

Routine EventClient::GetEventLeaderboard()
{
    boardLoading = true;
    const WebReply reply =
        co_await api().QueryGet("event_logs.php", "event_id", record().EventDatabaseReference);
    // Cleared before the reply is judged, so that a failure does not block the next request.
    boardLoading = false;
    const auto players = succeeded(reply) ? readList<Player>(reply.body) : std::nullopt;
    // Without a readable list, the rows and the position of the last good reply stay.
    if (!players)
        co_return;

    QList<Row> rows;
    qsizetype ownPlace = 0;
    for (const Player& player : *players) {
        // Places follow the order of the reply, not Rating: the third player gets 3 even when tied
        // with the second.
        const qsizetype place = rows.size() + 1;
        const bool own = QString::number(player.User_ID) == record().playerID;
        if (own)
            ownPlace = place;
        rows << Row{{"rank", QString("%1. ").arg(place)},
                    {"playerName", player.Username},
                    {"playerScore", QString::number(player.Rating)},
                    {"own", own}};
    }
    Store.show(rows);
    PlayerPositionText =
        ownPlace > 0 ? "Your " + ordinal(saturated(ownPlace)) + " Place" : "You have no place yet";
}

void EventClient::showBanner()
{
    const OnlineEvent current = currentEvent(record(), m_catalogue);
    if (!current.theme) {
        bannerText = "An unknown realm";
        return;
    }
    bannerText = "SS-RANK\n" + current.EventThemeType() + '\n' + current.ExerciseType();
    bannerTint = current.theme->colour;
    // The figure is the last entry of the boss list or of the raid table, so neither may be empty.
    bannerFigure = current.isBoss
                       ? m_catalogue.enemyLists[current.theme->bossList].back()->image
                       : m_catalogue.enemyTables[current.theme->raidTable].list.back().entry->image;
}

} // namespace kinetra
