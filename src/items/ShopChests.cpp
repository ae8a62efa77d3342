/*
 * Shows three chests with their prices and opens them. The rows are built once in start(), while
 * frame() follows the record for the gems, the advert and the daily count. Both ways of opening
 * first get the contents from a rule and then hand them to that chest's own reveal.
 */
#include "items/ShopChests.h"

#include "core/Numbers.h"
#include "items/ItemRows.h"

namespace kinetra {

namespace {

constexpr ChestOpening::Pace boughtPace{1s, {900ms, 400ms, 400ms}, 0ms};
// Shares the pauses between prizes with the bought chests; only the lid opens sooner, after 800 ms
// instead of 1 s.
constexpr ChestOpening::Pace dailyPace{800ms, boughtPace.prizes, 0ms};

} // namespace

void ShopChests::start()
{
    const auto rowOf = [this](const ChestKind& kind) {
        return chestRow(kind.title, catalogue().chests[kind.look], kind.price);
    };
    golden = rowOf(goldenChest);
    wooden = rowOf(woodenChest);
    daily = rowOf(dailyChest);
}

void ShopChests::frame()
{
    dailyUnlocked = record().DailyChestAdWatched;
    goldenAffordable = record().Gems >= goldenChest.price;
    woodenAffordable = record().Gems >= woodenChest.price;
    DailyChestText = dailyUnlocked ? "Click To Open" : outOf(record().DailyChestsLeft, dailyChests);
}

void ShopChests::buyAndOpen(const ChestKind& kind, Shown<bool>& info, ChestOpening& opening)
{
    // A chest on show must be closed before the next one of its kind is paid for.
    if (opening.showing)
        return;
    if (const auto contents = buyChest(record(), kind, catalogue(), random())) {
        info = false;
        opening.reveal(kind, *contents, boughtPace);
    } else {
        Q_EMIT refused("Not Enough Money");
    }
}

void ShopChests::OpenDaily()
{
    if (openingDailyChest.showing)
        return;
    if (const auto contents = openDailyChest(record(), catalogue(), random()))
        openingDailyChest.reveal(dailyChest, *contents, dailyPace);
    else if (record().DailyChestsLeft <= 0)
        Q_EMIT refused("No Daily Chests Remaining");
}

} // namespace kinetra
