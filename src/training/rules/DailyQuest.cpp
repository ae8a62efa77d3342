/*
 * Runs the daily quest on the record's own fields: a day is opened, taps are logged, and finishing
 * or skipping closes it and pays. startDay has to come first, since it sets the rest and penalty
 * flags from which taskOf builds a slot's target. DTDay holds the day of the year last settled,
 * and its distance from today decides how a new day begins. The rescues move that stamp to today
 * without closing the quest.
 */
#include "training/rules/DailyQuest.h"

#include "catalogue/Possessions.h"
#include "catalogue/ShopItem.h"
#include "core/Calendar.h"
#include "core/Numbers.h"
#include "record/Rank.h"
#include "training/rules/Experience.h"

namespace kinetra {
namespace {

/// The share of the day's experience that skipping pays.
constexpr float skipShare = 0.4F;

void updatePenaltyFactor(LevelData& record)
{
    constexpr std::array factors{1.2F, 1.4F, 1.6F, 1.8F, 2.0F, 2.0F};
    // The first factor is 1.2 and the last two ranks share 2.0. A rank that does not parse leaves
    // the stored factor alone.
    if (const auto rank = parseRank(record.Rank); rank && indexOf(*rank) < factors.size())
        record.DailyMultiplier = factors[indexOf(*rank)];
}

// Today's stamp makes startDay find a gap of 0 for the rest of the day, so the finished flag holds
// until tomorrow. The day's counts move into the lifetime totals and restart at 0.
void endDay(LevelData& record, QDate today)
{
    record.DTDay = today.dayOfYear();
    addTo(record.Streak, 1);
    record.MaxStreak = std::max(record.MaxStreak, asFloat(record.Streak));
    record.DailyTaskCompleted = true;
    record.missed1Day = false;
    record.FailedTasks = false;
    for (const Slot& slot : dailySlots)
        addTo(record.*slot.countEver, std::exchange(record.*slot.countToday, 0));
}

// With today's stamp, another startDay today finds no gap and cannot raise the failure flag again.
// Setting adsWatched to 0 makes the next failure cost its full number of adverts.
void rescue(LevelData& record, QDate today)
{
    record.DTDay = today.dayOfYear();
    record.adsWatched = 0;
    record.missed1Day = false;
    record.FailedTasks = false;
}

} // namespace

void startDay(LevelData& record, QDate today)
{
    updatePenaltyFactor(record);

    // The stamp has no year, so one that lies ahead is taken for last year's and counts as yesterday.
    if (record.DTDay == 0 || record.DTDay > today.dayOfYear())
        record.DTDay = today.dayOfYear() - 1;

    // A gap of 1 is the ordinary next day. With a stamp of 100, day 102 finds one day missed and
    // sets the penalty, while day 103 starts the failure countdown; both lose the streak.
    if (const int gap = today.dayOfYear() - record.DTDay; gap > 0) {
        record.DailyTaskCompleted = false;
        record.missed1Day = gap == 2;
        record.FailedTasks = gap > 2;
        if (gap >= 2)
            record.Streak = 0;
        if (gap == 2)
            priceTheDay(record);
    }
    record.BreakDay = record.RestDays.contains(weekdayName(today));
}

bool isQuestInTime(QDate questDay, QDate today)
{
    return today == questDay || today == questDay.addDays(1);
}

Task taskOf(const LevelData& record, int slot)
{
    const Slot& fields = dailySlots.at(slot);
    const int count = record.*fields.countToday;
    if (record.BreakDay)
        return {record.*fields.restName, count, record.*fields.restTarget, slot == slotCount - 1 ? 1 : 5};

    const int exercise = record.*fields.exercise;
    int target = record.*fields.target;
    // A factor of 1.6 turns a target of 50 into 80, while cardio keeps its planned target.
    if (record.missed1Day && !family::cardio.holds(exercise))
        target = truncated(record.DailyMultiplier * asFloat(target));
    return {record.AvailableExercises.value(exercise), count, target, stepOf(exercise)};
}

void logSet(LevelData& record, int slot)
{
    const Task task = taskOf(record, slot);
    // On a rest day, counts left over from a harder day are cut to the target.
    if (!record.DailyTaskCompleted && (!task.isDone() || record.BreakDay))
        record.*dailySlots[slot].countToday =
            std::min(saturated(std::int64_t{task.count} + task.step), task.target);
}

int questExperience(const LevelData& record)
{
    return record.BreakDay ? record.BreakXP : record.XPamount;
}

Result<QuestReward, QuestRefusal> finishQuest(LevelData& record, QDate today)
{
    if (record.DailyTaskCompleted)
        return QuestRefusal::AlreadyDone;
    // A slot with a target of 0 counts as done, so without this check an empty plan would pass the
    // loop below.
    if (!record.BreakDay && !hasCompletePlan(record))
        return QuestRefusal::NoPlan;
    for (int slot = 0; slot < slotCount; ++slot) {
        if (!taskOf(record, slot).isDone())
            return QuestRefusal::TargetsNotReached;
    }

    // Read before the day ends, because priceTheDay overwrites XPamount with tomorrow's price,
    // which already includes the raised streak.
    const QuestReward reward{questExperience(record), giveTimedChest(record)};
    endDay(record, today);
    priceTheDay(record);
    record.dailiesCompleted += 1;
    grantExperience(record, reward.experience);
    return reward;
}

Result<QuestReward, QuestRefusal> skipQuest(LevelData& record, QDate today)
{
    if (record.DailyTaskCompleted)
        return QuestRefusal::AlreadyDone;
    endDay(record, today);
    record.skippedDaily = true;
    const QuestReward reward{.experience = truncated(asFloat(record.XPamount) * skipShare)};
    grantExperience(record, reward.experience);
    return reward;
}

int shownSkipExperience(const LevelData& record)
{
    return truncated(asFloat(record.XPamount) * skipShare * (1 + record.RebirthXpBonus));
}

void doubleQuestReward(LevelData& record, int experience)
{
    grantExperience(record, experience);
    record.skippedDaily = false;
}

bool needsRescueAdvert(const LevelData& record)
{
    return record.adsWatched < rescueAdverts;
}

void countRescueAdvert(LevelData& record)
{
    addTo(record.adsWatched, 1);
}

bool rescueByAdverts(LevelData& record, QDate today)
{
    if (!record.FailedTasks || needsRescueAdvert(record))
        return false;
    rescue(record, today);
    return true;
}

bool rescueByItem(LevelData& record, QDate today)
{
    // The flag is tested first, so no item is used up when no countdown runs.
    if (!record.FailedTasks || !takeConsumable(record, rescueItemId))
        return false;
    rescue(record, today);
    return true;
}

} // namespace kinetra
