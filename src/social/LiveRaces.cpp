/*
 * Lists the live races and runs the popup in which taps raise the player's count in one of them.
 * `OpenChallenge` fetches a fresh list, from which `open` fills the popup and starts the
 * countdown. Each tap keeps the new count in `m_unsent`, and closing hands in the last one. `busy`
 * is set during the fetch and the closing upload, and until it clears, taps, closing and another
 * opening are ignored.
 */
#include "social/LiveRaces.h"

#include "core/Numbers.h"

namespace kinetra {
namespace {

constexpr int repsPerTap = 5;
constexpr auto tick = 30s;

} // namespace

void LiveRaces::ViewLiveChallenges(QList<Race> races)
{
    // Has to be worked out before the next statement drops the races that are not live.
    anyClosing =
        std::ranges::any_of(races, [](const Race& race) { return race.isAccepted() && !race.isLive(); });
    races.removeIf([](const Race& race) { return !race.isLive(); });
    m_running = races;
    showRows();
}

void LiveRaces::showRows()
{
    // The player's score comes from `countIn`, the highest of the listed, acknowledged and kept
    // counts, so an outdated list cannot lower it.
    LiveContent.show(m_running, [this, player = player()](const Race& race) {
        const RaceSide own = race.sideOf(player);
        const RaceSide rival = race.rivalOf(player);
        const RaceExercise exercise = raceExercise(race.Type_ID);
        return Row{{"challenge", race.ID},
                   {"title", QString(own.name + " VS " + rival.name)},
                   {"battle", exercise.battle},
                   {"drawing", exercise.picture},
                   {"score", QString("%1 : %2").arg(m_unsent.countIn(race)).arg(rival.count)}};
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
            ViewLiveChallenges(races);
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
    m_open = race;
    const RaceExercise exercise = raceExercise(race.Type_ID);
    BattleTypeText = exercise.battle;
    picture = exercise.picture;
    CurrentReps = m_unsent.countIn(race);
    enemyReps = race.rivalOf(player()).count;
    enemyName = race.rivalOf(player()).name;

    const std::chrono::minutes limit(GetMinutesFromString(race.time_remaining));
    // With 4 whole minutes left this reads "Less Than 5 Minutes Remaining".
    timeRemaining = QString("Less Than %1 Minutes Remaining").arg(limit.count() + 1);
    // Closing the popup does not stop its countdown, so an earlier one could still overwrite the
    // time and close this race's popup.
    m_countdown.cancel();
    m_countdown = CheckTimeEveryThirtySeconds(limit);
    liveChallengePopUp = true;
}

Routine LiveRaces::CheckTimeEveryThirtySeconds(std::chrono::minutes limit)
{
    // A limit of 0 minutes still gets one tick. From 2 minutes, the first tick leaves 90 seconds,
    // which shows as 1 minute because the division drops the rest.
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
    if (busy || !liveChallengePopUp)
        return;
    // Added in 64 bits, since an `int` near its maximum would overflow before `saturated` could
    // act.
    CurrentReps = saturated(std::int64_t{*CurrentReps} + repsPerTap);
    m_unsent.keep(m_open, CurrentReps);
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

void LiveRaces::CloseChallenge()
{
    busy = true;
    m_unsent.handIn(m_open, CurrentReps, [this](const WebReply& reply) {
        busy = false;
        liveChallengePopUp = false;
        // A count that will be sent again is no failure to the player: the rows are redrawn with
        // the kept count. Where a login is wanted, `report` asks for it instead.
        if (UnsentReps::willRetry(reply) && !reply.wantsLogin()) {
            showRows();
            repsKept.fire();
        } else {
            report(reply);
        }
    });
}

// Hands the count in without a callback, so the popup stays open and further taps still count.
void LiveRaces::focusLost()
{
    // The window may be closing.
    if (liveChallengePopUp && CurrentReps > 0)
        m_unsent.handIn(m_open, CurrentReps);
}

} // namespace kinetra
