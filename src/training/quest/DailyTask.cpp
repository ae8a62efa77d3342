/*
 * Runs the daily quest on the home screen, with the record as the one source of what is shown.
 * Taps, finishing and skipping change the record through the quest rules, and UpdateDaily then
 * rebuilds the rows and flags from it. m_day fixes the day whose quest is open, so that work done
 * after midnight still counts for that day until the scene starts again. A reward replaces the
 * quest panels, and closing it leads on to the hardening choice.
 */
#include "training/quest/DailyTask.h"

#include "core/Numbers.h"
#include "training/StatusManager.h"
#include "training/plan/ExercisePictures.h"
#include "training/rules/DailyQuest.h"
#include "training/rules/Experience.h"

namespace kinetra {
namespace {

/// The first slot from `preferred` onwards, going round, whose target is not reached; -1 if there is none.
int nextOpenSlot(const LevelData& record, int preferred)
{
    // Tries each slot once, wrapping at the end: with four slots and 2 preferred, the order is 2,
    // 3, 0, 1.
    for (int offset = 0; offset < slotCount; ++offset) {
        if (const int slot = (preferred + offset) % slotCount; !taskOf(record, slot).isDone())
            return slot;
    }
    return -1;
}

Row taskRow(const LevelData& record, int slot)
{
    const Task task = taskOf(record, slot);
    // Ending the day clears the counts, and the card would then look as if nothing had been done.
    const bool reached = record.DailyTaskCompleted || (task.target > 0 && task.isDone());
    // A slot without a target does not count as reached, and its total is passed to progress as 1
    // so that it is never zero.
    return {{"name", task.name.isEmpty() ? "No exercise chosen" : task.name},
            {"counter", record.DailyTaskCompleted ? "Done" : '[' + outOf(task.count, task.target) + ']'},
            {"progress", reached ? 1 : progress(task.count, std::max(task.target, 1))},
            {"reached", reached},
            {"amount", task.step},
            {"picture",
             record.BreakDay ? restPicture(slot) : exercisePicture(record.*dailySlots[slot].exercise)}};
}

} // namespace

DailyTask::DailyTask(const Shell& shell, StatusManager& status) : Controller(shell), m_status(status)
{
    // A hardened plan alters the targets, so the rows must be redrawn.
    connect(&status.hardening, &HardeningChoice::planChanged, this, &DailyTask::UpdateDaily);
}

void DailyTask::start()
{
    // The day is set before startDay, which settles the record for it. The failure check and the
    // redraw follow, because they read what startDay has left there.
    m_day = today();
    m_experiencePaid = 0;
    startDay(record(), m_day);
    if (record().missed1Day)
        Missed1Day.fire();
    m_status.failure.Failed();
    UpdateDaily();
}

void DailyTask::frame()
{
    newDay = today() != m_day;
    // Once the quest is out of time, its panels are closed on each frame, so it can no longer be
    // finished or skipped from them.
    if (!isQuestInTime(m_day, today())) {
        CloseDisclaimer();
        CloseDailyTasks();
    }
}

void DailyTask::OpenDailyTasks()
{
    // The press that starts a day only shows what the day asks for.
    const bool startsDay = today() != m_day;
    // The date was compared before this call, because a restart of the scene sets m_day to today
    // and the difference would be lost.
    if (!mayOpen() || startsDay)
        return;
    if (!record().DailyTaskCompleted) {
        UpdateDaily();
        DailyTasks = true;
    } else {
        AlreadyFinished.fire();
    }
}

void DailyTask::count(int slot)
{
    logSet(record(), slot);
    // Makes the tapped slot the preferred one; UpdateDaily keeps it while it is open and moves on
    // once its target is reached.
    activeSlot = slot;
    UpdateDaily();
}

void DailyTask::Finish()
{
    // A quest finished after midnight is stamped with its own day, so that the new one is still to come.
    const auto reward = finishQuest(record(), m_day);
    if (reward.refusedFor(QuestRefusal::NoPlan))
        planMissing.fire();
    if (reward.refusedFor(QuestRefusal::TargetsNotReached))
        FinishFirstPopUp.fire();
    if (!reward)
        return;

    // Both values are set before finished() is emitted, so that a listener can already read them.
    m_experiencePaid = reward->experience;
    chestEarned = reward->chest;
    Q_EMIT finished();
    showReward(reward->experience, reward->chest ? "Golden Chest" : "Not Enough Room");
}

void DailyTask::SkipDailyChallenge()
{
    const auto reward = skipQuest(record(), m_day);
    if (!reward)
        return;

    // A skip emits no finished(). The panel's amount comes from shownSkipExperience, while
    // experiencePaid() keeps what the skip returned.
    m_experiencePaid = reward->experience;
    showReward(shownSkipExperience(record()), "No Chest For Disclaimer");
}

void DailyTask::showExperience(int amount)
{
    m_experienceShown = amount;
    XPRewardFinished = QString("- %1 XP").arg(amount);
}

void DailyTask::showDoubled()
{
    // The doubled amount is stored as the new one, so a second call doubles again: 50 becomes 100,
    // then 200.
    showExperience(product(m_experienceShown, 2));
}

void DailyTask::showReward(int experience, const QString& chestType)
{
    showExperience(experience);
    RewardFinishedText = "- " + chestType;
    Disclaimer = false;
    DailyTasks = false;
    RewardsPanel = true;
    UpdateDaily();
}

void DailyTask::CloseRewardPanel()
{
    RewardsPanel = false;
    record().skippedDaily = false;
    // The choice waits until the reward panel is closed, so the two do not cover each other.
    m_status.hardening.LevelUpReward();
}

void DailyTask::UpdateDaily()
{
    const LevelData& day = record();
    tasks.show({taskRow(day, 0), taskRow(day, 1), taskRow(day, 2), taskRow(day, 3)});
    // When all slots were done activeSlot is -1, which is no valid start, so the search begins at
    // 0 again.
    activeSlot = nextOpenSlot(day, std::max(*activeSlot, 0));

    done = day.DailyTaskCompleted;
    restDay = day.BreakDay;
    penaltyDay = day.missed1Day && !day.BreakDay;
    lastChance = day.missed1Day;
    planned = hasCompletePlan(day);
    firstQuest = day.dailiesCompleted == 0 && day.Streak == 0;
    firstDungeon = day.dungeonsEntered == 0 && !day.BreakDay;
    streak = day.Streak;
    XPReward = QString("Reward : %1 XP").arg(withRebirthBonus(day, questExperience(day)));
    // Each day of the streak adds ten percent: a streak of 3 gives 3 / 10 * 100, shown as +30%.
    StreakMultiplier = "STREAK\nMULTIPLIER\n+" + formatted(asFloat(day.Streak) / 10 * 100) + '%';
}

} // namespace kinetra
