/*
 * Tests how a record keeps equipment and consumables, and how worn items turn into bonuses.
 * Equipment is a list with one entry for each copy, whereas consumables are two parallel lists of
 * ids and counts. The bonus tests build a small database of their own, so that their figures don't
 * depend on the shipped items.
 */
#include "catalogue/Possessions.h"
#include "catalogue/Bonuses.h"
#include "support/Testing.h"

namespace kinetra {
namespace {

using Ids = QList<int>;

TEST(Possessions, CopiesOfEquipmentAreSeparateEntriesAndWornOnesAreNotSpare)
{
    LevelData record;
    record.EquippedItemsIDs = {9};
    for (const int id : {7, 5, 7, 7})
        giveEquipment(record, id);

    // Takes one copy, the first, and leaves the order of the rest. The worn 9 can't be taken.
    EXPECT_TRUE(takeEquipment(record, 7));
    EXPECT_FALSE(takeEquipment(record, 9));
    EXPECT_EQ(record.ItemsIDs, (Ids{5, 7, 7}));
    EXPECT_EQ(spareCopies(record, 7), 2);
    // Three spare pieces and the worn one. The 7 below is 0 because consumables have ids of their
    // own.
    EXPECT_EQ(equipmentCount(record), 4);
    EXPECT_EQ(consumableCount(record, 7), 0);
}

TEST(Possessions, ConsumablesKeepTheirTwoListsAligned)
{
    LevelData record;
    for (const int id : {7, 3, 7, 5})
        giveConsumable(record, id);
    EXPECT_EQ(record.ConsumableItemsCounts, (Ids{2, 1, 1}));

    // Asking for more than the two held, for a negative number or for an unknown id is refused and
    // changes nothing.
    EXPECT_FALSE(takeConsumable(record, 7, 3));
    EXPECT_FALSE(takeConsumable(record, 7, -1));
    EXPECT_FALSE(takeConsumable(record, 8));
    EXPECT_TRUE(takeConsumable(record, 3));
    // Taking the last 3 removes its entry from both lists.
    EXPECT_EQ(record.ConsumableItemsIDs, (Ids{7, 5}));
    EXPECT_EQ(record.ConsumableItemsCounts, (Ids{2, 1}));

    // A damaged save has lost a count.
    record.ConsumableItemsCounts = {2};
    giveConsumable(record, 9);
    // The entry without a count is taken as one piece, so the new count lands beside its own id.
    EXPECT_EQ(record.ConsumableItemsCounts, (Ids{2, 1, 1}));
}

TEST(Bonuses, OnlyAWeaponOfThePlayersRankGivesAQuarterMoreAttack)
{
    ItemDatabase database;
    const auto add = [&](int id, const char* group, float first, const char* kind, float second) {
        database.items.add(id, {.itemBonus1 = first,
                                .itemBonusType1 = "strength",
                                .itemBonus2 = second,
                                .itemBonusType2 = kind,
                                .EquipmentOrWeapon = group,
                                .Rank = "C-Rank"});
    };
    add(1, "Weapon", 0.2F, "strength", 0.1F);
    add(2, "Equipment", 0.5F, "Strength", 0.1F);
    add(3, "Weapon", 0, "agility", 0.1F);

    const auto wearing = [&](const char* rank, const Ids& ids) {
        LevelData record;
        record.Rank = rank;
        record.EquippedItemsIDs = ids;
        AssignValues(record, database);
        return record;
    };
    // (0.2 + 0.1) * 1.25 = 0.375; at another rank the quarter is missing.
    EXPECT_FLOAT_EQ(wearing("C-Rank", {1}).StrengthEquipmentBonuss, 0.375F);
    EXPECT_FLOAT_EQ(wearing("B-Rank", {1}).StrengthEquipmentBonuss, 0.3F);
    // "Strength" with a capital is no known kind and adds nothing, and neither does the unknown id
    // 999.
    EXPECT_FLOAT_EQ(wearing("C-Rank", {2, 999}).StrengthEquipmentBonuss, 0.5F);
    // The quarter is for attack alone, even with a weapon of the right rank.
    EXPECT_FLOAT_EQ(wearing("C-Rank", {3}).SpeedEquipmentBonus, 0.1F);
    EXPECT_EQ(wearing("None", {}).SpeedEquipmentBonus, 0);
}

TEST(Bonuses, ALineShowsTheLabelAndThePercentage)
{
    EXPECT_EQ(bonusLine("strength", 0.125F), "Attack +12.5%");
    EXPECT_EQ(bonusLine("dodgeChance", 0.07F), "Sense +7%");
    EXPECT_EQ(bonusLine("Strength", 0.1F), "None");
}

} // namespace
} // namespace kinetra
