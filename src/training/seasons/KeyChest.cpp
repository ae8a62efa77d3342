/*
 * Runs the October chest, from its entry button to the staged reveal of the prize. `start` sets
 * what holds for the day, `frame` follows the keys, and `OpenHalloweenChest` pays first and
 * animates afterwards.
 */
#include "training/seasons/KeyChest.h"

#include "catalogue/Catalogue.h"
#include "core/Numbers.h"
#include "training/rules/Seasons.h"

namespace kinetra {

KeyChest::KeyChest(const Shell& shell, const Catalogue& catalogue) : Controller(shell), m_catalogue(catalogue)
{
}

void KeyChest::start()
{
    GateButton = isPumpkinSeason(today());
    // On 10 October this says 21, and on the last day 0.
    DaysLeft = QString("%1 DAYS LEFT").arg(31 - today().day());
    price = keyChestPrice;

    const ChestLook& look = m_catalogue.chests["key"];
    closedPicture = look.closedIcon;
    openPicture = look.openIcon;
    colour = look.colour;
}

void KeyChest::frame()
{
    keys = record().KeysOwned;
    keyProgress = progress(keys, keyChestPrice);
    affordable = keys >= keyChestPrice;
}

Routine KeyChest::OpenHalloweenChest()
{
    // The keys are spent and the prize is in the record before the first wait, so the animation
    // decides nothing.
    const Item* prize = openKeyChest(record(), m_catalogue.itemTables["HalloweenChestItems"], random());
    if (!prize) {
        tooFewKeys.fire();
        co_return;
    }

    prizeName = prize->itemName;
    prizePicture = prize->icon;
    prizeRank = prize->Rank;
    lidOpen = false;
    CloseButton = false;
    ChestOpening = true;
    co_await wait(1800ms);
    lidOpen = true;
    co_await wait(1500ms);
    CloseButton = true;
}

} // namespace kinetra
