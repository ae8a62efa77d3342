/*
 * Runs the failure countdown as a coroutine that looks at the record about once a second. A rescue
 * by adverts ends it, a rescue by item closes the panel from UseItem, and running out of time
 * gives up the game.
 */
#include "training/quest/FailureCountdown.h"

#include "catalogue/Catalogue.h"
#include "catalogue/Possessions.h"
#include "core/Calendar.h"
#include "core/Numbers.h"
#include "engine/Scene.h"
#include "training/rules/DailyQuest.h"

namespace kinetra {
namespace {

constexpr int graceSeconds = 300;

} // namespace

FailureCountdown::FailureCountdown(const Shell& shell, const Catalogue& catalogue)
    : Controller(shell), m_catalogue(catalogue)
{
}

Routine FailureCountdown::Failed()
{
    if (const ShopItem* item = m_catalogue.consumableDatabase.GetItemReference(rescueItemId)) {
        itemName = item->itemName;
        itemPicture = item->icon;
    }
    itemOwned = consumableCount(record(), rescueItemId) > 0;

    FailedPopUp = record().FailedTasks;
    // The flag is read anew on each round, so a rescue made elsewhere ends the loop after the
    // current wait.
    for (int timeRemaining = graceSeconds; record().FailedTasks;) {
        adsWatchedText = outOf(record().adsWatched, rescueAdverts);
        FailedTimer = clockText(timeRemaining - 1);

        // Adverts are checked before the time, so a rescue still counts in the last round.
        if (rescueByAdverts(record(), today()))
            break;
        if (timeRemaining == 0) {
            GiveUp();
        } else {
            co_await wait(1s);
            if (scene().hasFocus())
                --timeRemaining;
        }
    }
    FailedPopUp = false;
}

void FailureCountdown::UseItem()
{
    if (rescueByItem(record(), today()))
        FailedPopUp = false;
}

void FailureCountdown::GiveUp()
{
    // Without this guard, a press after a rescue would wipe a game that is no longer lost.
    if (!record().FailedTasks)
        return;
    gameData().ResetData();
    goTo(SceneId::HomeScene);
}

} // namespace kinetra
