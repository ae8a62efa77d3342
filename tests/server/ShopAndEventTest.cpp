/*
 * Checks the shop stock and the weekly event as a guest sees them, moving time on with pass().
 * Changed goods are followed by restart() before the stock is read. The sums rest on each test
 * starting on a Monday at 08:00, so 16 hours reach midnight.
 */
#include "ApiFixture.h"

#include "catalogue/Catalogue.h"

#include <set>

namespace kinetra::server {
namespace {

struct ShopAndEvent : ApiTest {
    QList<int> stock()
    {
        QList<int> ids;
        for (const JsonValue& id : JsonValue::parse(get(guest, "item-shop.php").body)->elements())
            id.get(ids.emplace_back());
        return ids;
    }
};

TEST_F(ShopAndEvent, TheShopOffersTwelveDifferentNumbersFromCheapToDear)
{
    EXPECT_EQ(get(guest, "item-shop.php").status, 503);
    for (int id = 1; id <= 180; ++id)
        options.goods.equipment << id;
    // Ids 1 to 5 and 44 are in both lists, so the check for twelve different numbers also catches
    // one id drawn from each.
    options.goods.consumables = {1, 2, 3, 4, 5, 44};
    restart();

    std::set<QList<int>> stocks;
    for (int day = 0; day < 200; ++day, pass(24h)) {
        const QList<int> ids = stock();
        // ASSERT ends the test on a short stock, before ids[8] could be read out of range.
        ASSERT_EQ(std::set(ids.begin(), ids.end()).size(), 12);
        EXPECT_FALSE(ids.contains(44) || ids.contains(138));
        EXPECT_TRUE(ids[0] <= 20 && ids[8] > 160);
        EXPECT_TRUE(std::ranges::all_of(ids.mid(9), [](int id) { return id <= 5; }));
        stocks.insert(ids);
    }
    EXPECT_EQ(stocks.size(), 200);

    const QList<int> morning = stock();
    restart();
    // Whole days leave the clock at 08:00, so this stops at 23:59:59. The stock has to survive
    // both the restart and the last second of the day.
    pass(16h - 1s);
    EXPECT_EQ(stock(), morning);
    pass(1s);
    EXPECT_NE(stock(), morning);
}

TEST_F(ShopAndEvent, TheShippedGoodsAlwaysIncludeAPieceForANewcomer)
{
    const Catalogue& catalogue = shippedCatalogue();
    options.goods = shopGoods(catalogue);
    restart();
    for (int day = 0; day < 100; ++day, pass(24h))
        ASSERT_LE(catalogue.itemDatabase.GetItemReference(stock().at(0))->value, 500);
}

TEST_F(ShopAndEvent, TheEventChangesEachMondayAndGoesThroughEveryKind)
{
    pass(7 * 24h - 8h - 1s);
    EXPECT_EQ(get(guest, "event.php?filter=last").body,
              json("[{'ID':2932,'Dungeon_ID':6,'Boss':false,'ExerciseType_ID':4,"
                   "'Start_date':'2026-03-02 00:00:00','End_date':'2026-03-09 00:00:00'}]"));
    pass(1s);

    std::set<QString> kinds;
    for (int week = 0; week < 56; ++week, pass(7 * 24h)) {
        const Answer event = get(guest, "event.php?filter=last");
        EXPECT_EQ(event.column("ID").toInt(), 2933 + week);
        kinds.insert(event.column("Dungeon_ID") + event.column("Boss") + event.column("ExerciseType_ID"));
    }
    // As many kinds as weeks means that no combination repeats: 7 dungeons, with or without a
    // boss, and 4 exercise types give 7 * 2 * 4 = 56.
    EXPECT_EQ(kinds.size(), 56);
    EXPECT_EQ(*kinds.begin() + ' ' + *kinds.rbegin(), "1false1 7true4");
}

} // namespace
} // namespace kinetra::server
