/*
 * Checks what the calendar opens: gifts around New Year, the key chest, and the pumpkin of
 * October. The gift and chest rules are called directly on the fixture's record, while the pumpkin
 * is a component that needs a started scene, a set clock and loaded dice.
 */
#include "training/rules/Seasons.h"

#include "catalogue/Catalogue.h"
#include "support/SceneFixture.h"
#include "training/seasons/PumpkinCollectableScript.h"

namespace kinetra {
namespace {

using Seasons = SceneFixture;

TEST_F(Seasons, OneGiftOpensEachDayAcrossNewYear)
{
    // Gifts are counted from 25 December, so 1 January is the eighth day although the year has
    // changed. 2028 is a leap year, in which a count by day of the year would be off by one.
    const QList<std::pair<QDate, int>> days{{{2026, 12, 24}, 0}, {{2026, 12, 25}, 1}, {{2028, 12, 25}, 1},
                                            {{2028, 12, 31}, 7}, {{2029, 1, 1}, 8},   {{2027, 1, 5}, 12},
                                            {{2027, 1, 6}, 0},   {{2027, 7, 1}, 0}};
    for (const auto& [date, open] : days)
        EXPECT_EQ(openGiftCount(date), open) << qPrintable(date.toString(Qt::ISODate));
}

TEST_F(Seasons, AGiftPaysOnceInALifetime)
{
    // Gifts are numbered from 0, so gift 1 is the second and opens on 26 December.
    const std::vector<Gift> gifts(giftDays, {"Gems", 20});
    EXPECT_FALSE(claimGift(record, gifts, 1, {2026, 12, 25}));
    EXPECT_TRUE(claimGift(record, gifts, 1, {2026, 12, 26}));
    EXPECT_FALSE(claimGift(record, gifts, 1, {2027, 12, 26}));
    EXPECT_EQ(record.Gems, 20);
}

TEST_F(Seasons, TheKeyChestTakesItsFullPriceAndCountsForNoMilestone)
{
    const WeightedRandomList& table = shippedCatalogue().itemTables["HalloweenChestItems"];
    record.KeysOwned = 149;
    EXPECT_FALSE(openKeyChest(record, table, dice));

    ++record.KeysOwned;
    const Item* prize = openKeyChest(record, table, dice);
    ASSERT_TRUE(prize);
    EXPECT_EQ(record.KeysOwned, 0);
    // The dice are not loaded here, so the prize is compared with whatever was drawn.
    EXPECT_EQ(record.ItemsIDs, QList{prize->id});
    EXPECT_EQ(record.chestsOpened, 0);
}

TEST_F(Seasons, APumpkinPaysOnceAndTheNextWaitsItsTurn)
{
    clock.set(localTime("2026-10-31T08:00:00"));
    // The numbers are used in this order: 240 is the wait in seconds before the first pumpkin, and
    // the fourth, 7, is the keys it pays. The second click finds it already taken.
    dice.integers = {240, 279, -700, 7, 3};
    auto& pumpkin = add<PumpkinCollectableScript>();
    scene.start();
    pass(239s);
    EXPECT_FALSE(*pumpkin.PumpkinImage);
    pass(1s);
    pumpkin.Clicked();
    pumpkin.Clicked();
    EXPECT_EQ(record.KeysOwned, 7);

    pass(4s);
    EXPECT_FALSE(*pumpkin.PumpkinImage);
    pass(2s);
    EXPECT_TRUE(*pumpkin.PumpkinImage);
}

TEST_F(Seasons, NoPumpkinShowsInNovember)
{
    // This is the first moment after October; the test above holds the last day on which a pumpkin
    // does show.
    clock.set(localTime("2026-11-01T00:00:00"));
    auto& pumpkin = add<PumpkinCollectableScript>();
    scene.start();
    pass(5s);
    EXPECT_FALSE(*pumpkin.PumpkinImage);
}

} // namespace
} // namespace kinetra
