/*
 * Checks the rules that move pieces, drinks, coins, gems and chests into and out of the player's
 * record. A test fills the fixture's record, calls a rule and reads the record back. A rule either
 * carries out the whole exchange or refuses it, and some tests compare with an earlier copy to
 * show that a refusal changes nothing. Amounts mostly sit one below and then exactly at a limit,
 * and dates count from a fixed Monday, so nothing depends on the day of the run.
 */
#include "items/rules/Combining.h"
#include "items/rules/DailyShop.h"
#include "items/rules/Equipment.h"
#include "items/rules/Forging.h"
#include "items/rules/TimedChests.h"
#include "items/rules/Titles.h"
#include "items/rules/Trade.h"
#include "support/Testing.h"

namespace kinetra {

namespace {

using Ids = QList<int>;

struct ItemRules : testing::Test {
    const Item* piece(int id) const { return items.GetItemReference(id); }

    // Sets the title's effect directly, without touching the owned titles. A later call replaces
    // the earlier effect.
    void bear(const char* type, float buff)
    {
        record.titleType = type;
        record.titleMultiplyer = buff;
    }

    const Catalogue& catalogue = shippedCatalogue();
    const ItemDatabase& items = catalogue.itemDatabase;
    const QDateTime monday = localTime("2026-03-02T08:00:00");
    LevelData record;
    LoadedDice dice;
};

TEST_F(ItemRules, EquippingSwapsWithinTheSlotAndKeepsUnknownIds)
{
    record.ItemsIDs = {44, 109, 9999, 138, 44};
    record.EquippedItemsIDs = {108, 44};
    CheckItems(record);
    EXPECT_TRUE(equip(record, items, 109));
    // The one copy is now worn, so there is none left to equip.
    EXPECT_FALSE(equip(record, items, 109));
    EXPECT_FALSE(equip(record, items, 9999));
    EXPECT_EQ(record.EquippedItemsIDs, (Ids{44, 109}));
    // 108 comes back from the slot that 109 took. The id 9999 stays although the catalogue has no
    // such piece, while the spare copies of the worn 44 are gone.
    EXPECT_EQ(record.ItemsIDs, (Ids{9999, 108}));
    // Unknown ids are kept in the record but not listed as spare pieces. The lists hold pointers,
    // which match because both sides look into the same catalogue.
    EXPECT_EQ(sparePieces(record, items), ItemList{piece(108)});
}

TEST_F(ItemRules, SalesAreCutPerUnit)
{
    record.ConsumableItemsIDs = {1};
    record.ConsumableItemsCounts = {5};
    ShopItem potion;
    potion.id = 1;
    potion.price = 25;
    EXPECT_TRUE(sellConsumable(record, potion, 3));
    // Two are left of five, and a sale of three is refused as a whole.
    EXPECT_FALSE(sellConsumable(record, potion, 3));
    // Half of 25 is cut to 12 for each potion before it is multiplied: 300 + 3 * 12 = 336. Cutting
    // the total instead would give 337.
    EXPECT_EQ(record.Money, 336);
    bear("SellingBonus", 1);
    EXPECT_EQ(sellValue(record, 25), 37);
    // The discount is for buying and leaves the sale at half of 301, cut to 150.
    bear("ShopDiscount", 0.2F);
    EXPECT_EQ(sellValue(record, 301), 150);
}

TEST_F(ItemRules, OnlyOwnedCoinsBecomeGems)
{
    record.Money = 1399;
    record.Gems = 0;
    // 200 coins make a gem and the rest is cut: 399 would give 1.995 and gives 1.
    EXPECT_EQ(gemsFor(record, 399), 1);
    EXPECT_EQ(gemsFor(record, 1000), 5);
    bear("ShopDiscount", 0.2F);
    EXPECT_TRUE(convertCoins(record, 1000));
    // 399 coins are left, so 400 cannot be converted.
    EXPECT_FALSE(convertCoins(record, 400));
    EXPECT_EQ(record.Money, 399);
    EXPECT_EQ(record.Gems, 6);
    EXPECT_EQ(record.coinsSpent, 1000);
}

TEST_F(ItemRules, ADiscountedOfferNeedsItsFractionAndSellsOnceADay)
{
    Item sword;
    sword.value = 155;
    const Offer offer{&sword};
    bear("ShopDiscount", 0.5F);
    resetShopDay(record, monday.date());
    // Half of 155 is 77.5, so 77 coins are not enough. Yet the purchase below takes 77 and leaves
    // 123: the fraction is needed but not charged.
    record.Money = 77;
    EXPECT_TRUE(buy(record, offer).refusedFor(PurchaseRefusal::TooFewCoins));
    record.Money = 200;
    EXPECT_TRUE(buy(record, offer));
    EXPECT_TRUE(buy(record, offer).refusedFor(PurchaseRefusal::Sold));
    EXPECT_EQ(record.Money, 123);
    EXPECT_EQ(record.coinsSpent, 77);

    // A week later it is Monday again and the offer still counts as sold; the change to a Tuesday
    // clears it.
    resetShopDay(record, monday.date().addDays(7));
    EXPECT_TRUE(isSold(record, offer));
    resetShopDay(record, monday.date().addDays(1));
    EXPECT_FALSE(isSold(record, offer));
}

TEST_F(ItemRules, AStockKeepsOnlyItsOffersWhereverItComesFrom)
{
    const Ids offers = catalogue.shopEquipmentIds().first(9) + catalogue.shopConsumableIds().first(3);
    // Twelve real offers and then a thousand ids that are none. Without its first offer the list
    // is refused; the whole list is accepted and cut to the twelve.
    const Ids swollen = offers + Ids(1000, 0);
    EXPECT_FALSE(takeStock(record, swollen.mid(1), catalogue));
    EXPECT_TRUE(takeStock(record, swollen, catalogue));
    EXPECT_EQ(record.DailyShopItems, offers);

    // As a save from before this rule may hold it.
    record.DailyShopItems = swollen;
    ensureStock(record, catalogue, dice);
    // The stock is trimmed, not drawn anew, so the same offers remain in the same order.
    EXPECT_EQ(record.DailyShopItems, offers);
}

TEST_F(ItemRules, AChestIsPaidForGivenAndCountedInOneStep)
{
    record.Gems = 699;
    // One gem is missing and the advertisement has not been watched, so both chests are refused
    // and the record has to equal this copy.
    const LevelData before = record;
    EXPECT_FALSE(buyChest(record, goldenChest, catalogue, dice));
    EXPECT_FALSE(openDailyChest(record, catalogue, dice));
    EXPECT_TRUE(record == before);

    record.Gems = 700;
    const auto contents = buyChest(record, goldenChest, catalogue, dice);
    ASSERT_TRUE(contents);
    EXPECT_EQ(record.Gems, 0);
    EXPECT_EQ(record.ItemsIDs, (Ids{contents->pieces[0]->id, contents->pieces[1]->id}));
    EXPECT_EQ(record.ConsumableItemsIDs, Ids{contents->consumable->id});
    EXPECT_EQ(record.chestsOpened, 1);

    record.DailyChestAdWatched = true;
    EXPECT_TRUE(openDailyChest(record, catalogue, dice));
    EXPECT_FALSE(openDailyChest(record, catalogue, dice));
    // The daily chest counts as opened but costs no gems: the total spent stays at the 700 of the
    // golden one.
    EXPECT_EQ(record.chestsOpened, 2);
    EXPECT_EQ(record.gemsSpent, 700);
}

TEST_F(ItemRules, TheRankChestOpensOnceADate)
{
    const auto open = [this](int day) {
        return openRankChest(record, monday.date().addDays(day), catalogue, dice);
    };
    EXPECT_TRUE(open(0).refusedFor(RankChestRefusal::NoRank));
    record.Rank = "C-Rank";
    record.Gems = 1249;
    EXPECT_TRUE(open(0).refusedFor(RankChestRefusal::TooFewGems));
    record.Gems = 2500;
    // The chest pays out 2500 coins and 625 gems. With its price of 1250 that leaves 2500 - 1250 +
    // 625 = 1875 gems, and 300 + 2500 = 2800 coins.
    dice.integers = {2500, 625};
    EXPECT_EQ(open(0)->piece->Rank, "C-Rank");
    EXPECT_TRUE(open(0).refusedFor(RankChestRefusal::OpenedToday));
    EXPECT_EQ(record.Gems, 1875);
    EXPECT_EQ(record.Money, 2800);
    // Neither the opening nor the price enters these two totals, unlike with the golden chest.
    EXPECT_EQ(record.chestsOpened + record.gemsSpent, 0);
    EXPECT_TRUE(open(1));
}

TEST_F(ItemRules, AnUnlockCountsTotalHoursFromItsOwnStart)
{
    record.ChestsInventory = {"golden", "golden"};
    // Slots are counted from 1, so two chests have no slot 3. While slot 2 is being unlocked, slot
    // 1 has to wait.
    EXPECT_FALSE(startUnlock(record, 3, monday));
    EXPECT_TRUE(startUnlock(record, 2, monday));
    EXPECT_FALSE(startUnlock(record, 1, monday));
    // One second short of two hours is not enough.
    advanceUnlock(record, monday.addSecs(7199));
    EXPECT_FALSE(openTimedChest(record, catalogue, dice));
    // Exactly one day later the clock shows the same time again, so the hours have to be counted
    // in total and not read as the hours beside a day.
    advanceUnlock(record, monday.addDays(1));
    EXPECT_TRUE(openTimedChest(record, catalogue, dice));
    EXPECT_FALSE(openTimedChest(record, catalogue, dice));
    EXPECT_EQ(record.chestsOpened, 1);
    // The opened chest has left the list and the other one is now in slot 1. Its unlock begins at
    // zero and inherits nothing from the day before.
    EXPECT_TRUE(startUnlock(record, 1, monday.addDays(1)));
    EXPECT_EQ(unlockElapsed(record, monday.addDays(1)).count(), 0);
}

TEST_F(ItemRules, CombiningTakesOnlyFiveOwnedPiecesOfOneRank)
{
    const auto craft = [this](int last) {
        return combine(record, {piece(17), piece(17), piece(18), piece(19), piece(last)}, catalogue, dice);
    };
    record.ItemsIDs = {17, 17, 18, 19, 20, 33};
    record.Money = 3759;
    const LevelData before = record;
    EXPECT_TRUE(craft(33).refusedFor(CombineRefusal::MixedRanks));
    // 17 is then listed three times but owned twice, so copies have to be counted; finding the id
    // is not enough.
    EXPECT_TRUE(craft(17).refusedFor(CombineRefusal::NotOwned));
    // All five are owned and of one rank here, and the price of 3760 is missed by a single coin.
    EXPECT_TRUE(craft(20).refusedFor(CombineRefusal::TooFewCoins));
    EXPECT_TRUE(record == before);

    record.Money = 3760;
    const Item* crafted = *craft(20);
    EXPECT_EQ(crafted->Rank, "D-Rank");
    EXPECT_EQ(record.ItemsIDs, (Ids{33, crafted->id}));
    EXPECT_EQ(record.Money, 0);
    EXPECT_EQ(record.coinsSpent, 3760);
}

TEST_F(ItemRules, ForgingFollowsItsTable)
{
    // The ids follow no common step, as 17 leads to 33 but 82 to 1, so they are pinned one by one.
    for (const auto& [id, result] : {std::pair{17, 33},
                                     {28, 45},
                                     {44, 61},
                                     {82, 1},
                                     {128, 139},
                                     {138, 149},
                                     {149, 98},
                                     {164, 170},
                                     {165, 169},
                                     {181, 159}})
        EXPECT_EQ(forgedId(id), result) << id;
}

TEST_F(ItemRules, ForgingKeepsTheSlotAndGivesABetterPiece)
{
    for (const Item& item : items.items) {
        SCOPED_TRACE(item.id);
        const auto id = forgedId(item.id);
        // A piece can be forged exactly when it has a crafted rank; one without the other is a
        // mistake in the tables.
        ASSERT_EQ(id.has_value(), craftedRank(item).has_value());
        if (!id)
            continue;
        const Item* result = piece(*id);
        ASSERT_TRUE(result && !isRetiredItem(*id));
        // Adds up both bonus slots of the result, so a bonus may change its slot in forging
        // without counting as lost.
        const auto bonusOf = [result](const QString& kind) {
            return (result->itemBonusType1 == kind ? result->itemBonus1 : 0) +
                   (result->itemBonusType2 == kind ? result->itemBonus2 : 0);
        };
        EXPECT_EQ(result->EquipmentType, item.EquipmentType);
        EXPECT_GT(result->value, item.value);
        // The first bonus has to grow, while the second may stay as it is.
        EXPECT_GT(bonusOf(item.itemBonusType1), item.itemBonus1);
        EXPECT_GE(bonusOf(item.itemBonusType2), item.itemBonus2);
    }
}

TEST_F(ItemRules, AForgeTakesOneCopyOnceTheWholeSetIsDone)
{
    record.ItemsIDs = {82, 82};
    material(record, Rank::A) = 99;
    ForgeSet set = startForge(record, Rank::A).value();
    EXPECT_FALSE(startForge(record, Rank::A));
    // The start takes 50 of the 99, which leaves 49 and one short of another.
    EXPECT_EQ(missingMaterial(record, Rank::A), 1);

    Ids counts;
    for (ForgeExercise& exercise : set) {
        // Tried before each exercise, so a set with even one of them undone is refused.
        EXPECT_FALSE(finishForge(record, 82, set));
        for (int taps = 0; taps < 15; ++taps)
            exercise.tap();
        counts << exercise.count;
    }
    EXPECT_EQ(counts, (Ids{60, 70, 60, 180}));
    // 83 is not owned. The refusal leaves the set usable for the right piece, of which one copy
    // goes and the other stays.
    EXPECT_FALSE(finishForge(record, 83, set));
    EXPECT_TRUE(finishForge(record, 82, set));
    EXPECT_EQ(record.ItemsIDs, (Ids{82, 1}));
}

TEST_F(ItemRules, WithdrawnTitlesAreLostButUnknownOnesStay)
{
    record.TitlesIDs = {5, 9, 5, 9999};
    dropWithdrawnTitles(record, catalogue.titleDatabase, {5});
    // 9 is dropped. Both copies of 5, the id that was passed in, stay, and so does 9999, which the
    // database does not know.
    EXPECT_EQ(record.TitlesIDs, (Ids{5, 5, 9999}));
}

} // namespace

} // namespace kinetra
