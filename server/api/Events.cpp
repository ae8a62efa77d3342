#include "server/api/Events.h"

#include "server/api/Logins.h"
#include "server/api/Time.h"

namespace kinetra::server {

namespace {

constexpr int themes = 7;
constexpr int eventExercises = 4;
constexpr int highestScore = 1'000'000'000;

/// 1970 began on a Thursday, and event 1 on the Monday before.
constexpr qint64 firstMonday = -3 * day;

/// A visit that began just before the week's end still gets its score on the board.
constexpr qint64 lateScoreAllowance = hour;

struct Event {
    int ID = 0, Dungeon_ID = 0;
    bool Boss = false;
    int ExerciseType_ID = 0;
    Moment Start_date, End_date;
    KINETRA_FIELDS(ID, Dungeon_ID, Boss, ExerciseType_ID, Start_date, End_date)
};

Event eventAt(qint64 time)
{
    const int weeks = saturated((time - firstMonday) / week);
    const qint64 start = firstMonday + weeks * week;
    // The exercise skips a step after each round, or it would always meet the same one of boss and raid.
    // This way all 56 combinations come up in 56 weeks.
    const int exercise = (weeks + weeks / eventExercises % 2) % eventExercises;
    return {weeks + 1, weeks % themes + 1, weeks % 2 == 0, exercise + 1, {start}, {start + week}};
}

} // namespace

Reply showCurrentEvent(const Call& call)
{
    return jsonReply(QList{eventAt(call.now)});
}

Reply recordEventScore(const Call& call)
{
    const int account = namedPlayer(call);
    const int event = call.fields.number("event_id");
    const int rating = call.fields.number("rating", 0, highestScore);
    const int kills = call.fields.number("kills", 0, highestScore);

    if (event != eventAt(call.now).ID && event != eventAt(call.now - lateScoreAllowance).ID)
        throw Refusal{Status::Conflict, "That event is not running."};
    call.database->run("INSERT INTO event_scores (account, event, rating, kills, scored_at)"
                       " VALUES (?, ?, ?, ?, ?) ON CONFLICT (account, event) DO UPDATE"
                       " SET rating = excluded.rating, kills = excluded.kills, scored_at = excluded.scored_at"
                       " WHERE excluded.rating > event_scores.rating",
                       {account, event, rating, kills, call.now});
    return {};
}

} // namespace kinetra::server
