#include "social/LiveRaces.h"

#include "core/Numbers.h"

namespace kinetra {
namespace {

constexpr int repsPerTap = 5;
constexpr auto tick = 30s;

struct RepsUpdate {
    QString challenge_id, addressee_count, requester_count;
    KINETRA_FIELDS(challenge_id, addressee_count, requester_count)
};

} // namespace

Routine LiveRaces::ViewLiveChallenges()
{
    return fetchList<Race>("challenge_reqs.php", [this](const QList<Race>& races) { list(races); });
}

void LiveRaces::list(QList<Race> races)
{
    races.removeIf([](const Race& race) { return !race.isLive(); });
    LiveContent.show(races, [player = player()](const Race& race) {
        const RaceSide own = race.sideOf(player);
        const RaceSide rival = race.rivalOf(player);
        const RaceExercise exercise = raceExercise(race.Type_ID);
        return Row{{"challenge", race.ID},
                   {"title", QString(own.name + " VS " + rival.name)},
                   {"battle", exercise.battle},
                   {"drawing", exercise.picture},
                   {"score", QString("%1 : %2").arg(own.count).arg(rival.count)}};
    });
}

void LiveRaces::OpenChallenge(int challengeID)
{
    if (!busy)
        OpeningChallenge(challengeID);
}

Routine LiveRaces::OpeningChallenge(int challengeID)
{
    busy = true;
    // Only a fresh list will do: an older one has the wrong time, and perhaps the wrong counts.
    const Routine fetch =
        fetchList<Race>("challenge_reqs.php", [this, challengeID](const QList<Race>& races) {
            list(races);
            const auto race = std::ranges::find(races, challengeID, &Race::ID);
            if (race != races.end() && race->isLive())
                open(*race);
            else
                Q_EMIT changed();
        });
    co_await fetch;
    busy = false;
}

void LiveRaces::open(const Race& race)
{
    // Repetitions whose upload failed are still here, and get another chance.
    const int counted = race.ID == m_open.ID ? *CurrentReps : 0;
    m_open = race;
    const RaceExercise exercise = raceExercise(race.Type_ID);
    BattleTypeText = exercise.battle;
    picture = exercise.picture;
    CurrentReps = std::max(race.sideOf(player()).count, counted);
    enemyReps = race.rivalOf(player()).count;
    enemyName = race.rivalOf(player()).name;

    const std::chrono::minutes limit(GetMinutesFromString(race.time_remaining));
    timeRemaining = QString("Less Than %1 Minutes Remaining").arg(limit.count() + 1);
    m_countdown.cancel();
    m_countdown = CheckTimeEveryThirtySeconds(limit);
    liveChallengePopUp = true;
}

Routine LiveRaces::CheckTimeEveryThirtySeconds(std::chrono::minutes limit)
{
    for (auto left = std::max<std::chrono::seconds>(limit, tick); left > 0s;) {
        co_await wait(tick);
        left -= tick;
        timeRemaining = QString("%1 Minutes Remaining").arg(left / 1min);
    }
    // Closing redraws the lists if it has a count to upload.
    if (!liveChallengePopUp || CurrentReps == 0)
        Q_EMIT changed();
    CloseChallengeButton();
}

void LiveRaces::AddRepsToChallenge()
{
    if (!busy)
        CurrentReps = saturated(std::int64_t{*CurrentReps} + repsPerTap);
}

void LiveRaces::CloseChallengeButton()
{
    if (busy || !liveChallengePopUp)
        return;
    if (CurrentReps > 0)
        CloseChallenge();
    else
        liveChallengePopUp = false;
}

Routine LiveRaces::CloseChallenge()
{
    busy = true;
    const WebReply reply = co_await uploadReps();
    busy = false;
    report(reply);
    liveChallengePopUp = false;
}

void LiveRaces::focusLost()
{
    // The window may be closing. An upload carries the whole count, so a later one does no harm.
    if (liveChallengePopUp && CurrentReps > 0)
        uploadReps();
}

Pending<WebReply> LiveRaces::uploadReps() const
{
    RepsUpdate update{.challenge_id = QString::number(m_open.ID)};
    QString& ownCount = m_open.wasSentBy(player()) ? update.requester_count : update.addressee_count;
    ownCount = QString::number(*CurrentReps);
    return api().BearerJsonWrite("challenge_update.php", update);
}

} // namespace kinetra
