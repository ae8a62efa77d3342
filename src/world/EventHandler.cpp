/*
 * Runs the event realm as a loop of exercise, rest and blows. GameLoop keeps the time through
 * TimeLeft, while ConfirmReps plays the fight beside it, started by the button or by the end of
 * the rest. ConfirmButton makes sure each rest is confirmed once. Each way out goes through
 * endVisit, which hands the run's totals to finish.
 */
#include "world/EventHandler.h"

#include "core/Numbers.h"

namespace kinetra {
namespace {

constexpr int phaseSeconds = 60;
constexpr int suggestedReps = 10;

} // namespace

EventHandler::EventHandler(const Shell& shell, const Catalogue& catalogue)
    : Controller(shell), stage(shell), finish(shell), m_catalogue(catalogue)
{
}

void EventHandler::IncreaseDecreaseReps(int Amount)
{
    // Added in 64 bits and then clamped, so a huge Amount cannot overflow; 10 with -15 gives 0.
    if (ConfirmButton)
        RepsAchieved = std::max(saturated(std::int64_t{*RepsAchieved} + Amount), 0);
}

void EventHandler::ConfirmRepsButton()
{
    if (ConfirmButton)
        ConfirmReps();
}

void EventHandler::SkipRest()
{
    // The countdown notices this after its current second.
    if (SkipButton)
        TimeLeft = 0;
}

void EventHandler::start()
{
    const OnlineEvent current = currentEvent(record(), m_catalogue);
    if (!current.isPlayable())
        return;
    // The run must exist before GameLoop starts, since beginExercise reads it.
    stage.show(m_run.emplace(current, m_catalogue, random()));
    hasRun = true;
    backdrop = current.theme->backdrop;
    CountType = current.isBoss ? "PHASES\nBEATEN" : "ENEMIES\nELIMINATED";
    GameLoop();
}

void EventHandler::frame()
{
    TimeRemainingText = QString(RestBox ? "%1s Rest Remaining..." : "%1s Remaining...").arg(*TimeLeft);
    timeShare = progress(TimeLeft, phaseSeconds);
    // 75 seconds read "1:15"; the rest bonus can lift the time above a minute.
    clockFace = QString::asprintf("%d:%02d", TimeLeft / 60, TimeLeft % 60);
}

void EventHandler::closing()
{
    // With no set left to do, only waiting stands between the player and the tally.
    const bool fallen = !EventLive || hasFallen(record());
    if (!m_run || !(fallen || (RestBox && CurrentSet == eventSets)))
        return;
    // Repetitions still unconfirmed are struck before the totals are taken.
    ConfirmRepsButton();
    endVisit();
}

Routine EventHandler::GameLoop()
{
    EventLive = true;
    beginExercise(1);
    while (EventLive) {
        co_await countDown();
        beginRest();
        co_await countDown();
        // Does nothing if the player has already confirmed during the rest.
        ConfirmRepsButton();
        // The last set's resolution ends the visit, so that its kills are seen first.
        if (CurrentSet == eventSets)
            co_return;
        if (EventLive)
            beginExercise(CurrentSet + 1);
        co_await wait(500ms);
    }
    endVisit();
}

void EventHandler::beginExercise(int set)
{
    CurrentSet = set;
    ExerciseTypeText = m_run->exercise(set);
    nextExercise = set < eventSets ? m_run->exercise(set + 1) : QString();
    TimeLeft = phaseSeconds;
    RestBox = false;
    SkipButton = false;
}

void EventHandler::beginRest()
{
    TimeLeft = phaseSeconds;
    // This is what counts if the player changes nothing before the rest runs out.
    RepsAchieved = suggestedReps;
    RestBox = true;
    ConfirmButton = true;
}

Routine EventHandler::countDown()
{
    while (TimeLeft > 0) {
        co_await wait(1s);
        // Confirming early in the last rest ends the visit while this still counts, so it has to
        // stop here.
        if (finish.FinishedPopUp)
            co_return;
        TimeLeft = std::max(TimeLeft - 1, 0);
        // A fall does not cut the countdown short; GameLoop leaves after the current set's rest.
        if (hasFallen(record()))
            FailedProcess();
    }
}

Routine EventHandler::ConfirmReps()
{
    // Copied now, because GameLoop may begin the next set during the waits below.
    const int set = CurrentSet;
    const int reps = RepsAchieved;
    ConfirmButton = false;
    // Only a running rest is lengthened; at 0 the loop is already moving on.
    if (TimeLeft > 0)
        TimeLeft = saturated(std::int64_t{*TimeLeft} + restBonus(reps));

    const int damage = eventDamage(record(), reps);
    DamageDoneText = QString("%1 DAMAGE").arg(damage);
    DamageBonusText = QString("+%1% REP BONUS").arg(reps);
    heroStrikes = true;
    playSound("player-attack");
    // The run takes the whole strike at once, and drain only plays it back. The enemy that answers
    // below is the one standing after it.
    co_await stage.drain(m_run->strike(reps, damage, random()), damage);
    stage.show(*m_run);
    co_await wait(1s);
    heroStrikes = false;

    const int hit = eventHit(record(), m_run->enemy());
    DamageDoneText = QString::number(hit);
    enemyStrikes = true;
    playSound("enemy-attack");
    co_await wait(1s);
    takeEventHit(record(), hit);
    enemyStrikes = false;
    co_await wait(1s);

    // Skipping is offered only if the same set's rest is still on; otherwise the button would cut
    // into an exercise.
    if (set == eventSets)
        endVisit();
    else
        SkipButton = set == CurrentSet;
}

void EventHandler::FailedProcess()
{
    EventLive = false;
    // closing still recognises the fall by EventLive, whatever the hero's health is by then.
    riseFromFall(record());
    leavePopUp = false;
    FailedPopUp = true;
}

void EventHandler::endVisit()
{
    EventLive = false;
    leavePopUp = false;
    FailedPopUp = false;
    finish.FinishedProcess(m_run->totals());
}

} // namespace kinetra
