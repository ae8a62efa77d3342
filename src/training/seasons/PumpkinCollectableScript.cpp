/*
 * Makes a pumpkin appear at random times and places, and pays keys when it is tapped. The spawning
 * loop and the tap animation meet in `PumpkinImage`: the loop sets it and waits until the
 * animation clears it.
 */
#include "training/seasons/PumpkinCollectableScript.h"

#include "training/rules/Seasons.h"

namespace kinetra {
namespace {

/// One of the places from `-reach` to just below `reach`, as a share of that span.
double drawPlace(Random& random, int reach)
{
    // For a reach of 280 the draw is shifted to 0 to 559 and divided by 560, so 1 is not reached.
    return (random.between(-reach, reach - 1) + reach) / (2.0 * reach);
}

} // namespace

void PumpkinCollectableScript::start()
{
    if (!isPumpkinSeason(today()))
        m_spawning.cancel();
    else if (!m_spawning.isRunning())
        m_spawning = SpawnRandomPosition();
}

Routine PumpkinCollectableScript::SpawnRandomPosition()
{
    for (;;) {
        co_await wait(random().between(1, 240) * 1s);
        across = drawPlace(random(), 280);
        down = drawPlace(random(), 700);
        PumpkinImage = true;
        co_await until([this] { return !PumpkinImage; });
    }
}

void PumpkinCollectableScript::Clicked()
{
    // `collected` stays true during the farewell, which keeps a second tap from paying again.
    if (PumpkinImage && !collected)
        ClickedAnimation(harvestPumpkin(record(), random()));
}

Routine PumpkinCollectableScript::ClickedAnimation(int KeyCount)
{
    AmountText = QString("+ %1 KEYS").arg(KeyCount);
    collected = true;
    co_await wait(2s);
    PumpkinImage = false;
    collected = false;
}

} // namespace kinetra
