/*
 * Turns the state of the record into a list of delayed notifications. It only reads the record, so
 * the list is right for the moment of the call and must be built again once the record changes.
 */
#include "shell/rules/Reminders.h"

#include "core/Numbers.h"

namespace kinetra {

QList<Notification> remindersFor(const LevelData& record)
{
    using namespace std::chrono_literals;

    // This one depends on nothing, so the list is never empty.
    QList<Notification> reminders{{"Havent Seen You In A While", "Why Not Take On A Dungeon?", 6h}};
    if (!record.DailyTaskCompleted) {
        reminders << Notification{"Daily Task", "You Havent Yet Finished Your Daily Task", 1h}
                  << Notification{"Streak", QString("Don't Lose Your %1 Day Streak!").arg(record.Streak), 4h}
                  << Notification{"Daily Task", "You Missed You Daily Task", 24h};
    }
    if (!record.TimeOpened.isEmpty() && !record.chestOpened)
        reminders << Notification{"Chest Opened", "Your Chest Has Finished Opening", 2h};
    // One hour for each point missing from 5: with 3 left the delay is 2 hours. From 5 upwards
    // there is nothing to announce.
    if (record.Energy >= 0 && record.Energy < 5)
        reminders << Notification{"Energy Restored", "You Can Now Enter Dungeons Again",
                                  (5 - record.Energy) * 1h};
    if (record.IsInDungeon) {
        reminders << Notification{"Summons", "Your Summons Cleared The Dungeon! Come Claim Your Reward",
                                  truncated(record.LengthOfDungeon) * 1min};
    }
    return reminders;
}

} // namespace kinetra
