/*
 * Restarts the scene when the date has moved on, and resets the maximum mana once for each new
 * date.
 */
#include "training/quest/DayStarter.h"

#include "engine/Scene.h"
#include "record/Resets.h"

namespace kinetra {

bool DayStarter::admit()
{
    if (gameData().sitting.day == today())
        return true;
    scene().startAgain();
    return !record().FailedTasks;
}

void DayStarter::start()
{
    // The exchange stores today while comparing, so another start on the same date ends here.
    if (const QDate date = today(); std::exchange(gameData().sitting.day, date) == date)
        return;
    resetMaxMana(record());
    Q_EMIT maxManaReset();
}

} // namespace kinetra
