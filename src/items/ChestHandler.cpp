#include "items/ChestHandler.h"

#include "core/Numbers.h"
#include "items/rules/TimedChests.h"

namespace kinetra {

namespace {

constexpr ChestOpening::Pace pace{2s, {1300ms, 800ms, 600ms}, 300ms};

} // namespace

void ChestHandler::OpenChests()
{
    if (!mayOpen())
        return;
    LoadChests();
    ChestsView = true;
}

void ChestHandler::StartOpen(int chestUnlocking)
{
    if (startUnlock(record(), chestUnlocking, now()))
        LoadChests();
}

void ChestHandler::Pickup()
{
    if (const auto contents = openTimedChest(record(), catalogue(), random())) {
        opening.reveal(timedChest, *contents, pace);
        LoadChests();
        Q_EMIT opened();
    }
}

Routine ChestHandler::UpdateProcess()
{
    while (true) {
        LoadChests();
        co_await wait(5s);
    }
}

void ChestHandler::LoadChests()
{
    advanceUnlock(record(), now());
    count = heldChests(record());
    ChestNotification = record().chestOpened && count > 0;

    const int unlocking = unlockingSlot(record());
    QList<Row> rows;
    for (int slot = 1; slot <= chestSlots; ++slot) {
        const bool held = slot <= count;
        const bool waiting = held && unlocking != 0 && slot != unlocking;
        rows << Row{{"slot", slot},
                    {"held", held},
                    {"waiting", waiting},
                    {"startable", held && unlocking == 0 && !record().chestOpened},
                    {"ready", held && !waiting && record().chestOpened}};
    }
    places.show(rows);
    UpdateScreen();
}

void ChestHandler::UpdateScreen()
{
    const int minutes = saturated(unlockElapsed(record(), now()).count());
    unlockProgress = ChestNotification ? 1 : progress(minutes, saturated(unlockTime.count()));
    if (ChestNotification)
        ChestText = "Ready To Open!";
    else if (unlockingSlot(record()) != 0)
        ChestText = QString("%1 Hours and %2 Minutes Remaining").arg(1 - minutes / 60).arg(60 - minutes % 60);
    else
        ChestText = QString();
}

} // namespace kinetra
