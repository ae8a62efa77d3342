/*
 * Checks the rules of a fight without a scene or the passing of time: the dungeon tables, single
 * exchanges, skills, the bag and the spoils. Duel prepares one encounter, and its helpers apply
 * skills, drinks or exchanges to it. Their effects stay in the encounter, the effects, the set and
 * the record, so within a test each step builds on the ones before it. Loaded dice fix the rolls,
 * which lets a test stand exactly on either side of a chance.
 */
#include "catalogue/Possessions.h"
#include "fight/rules/Bag.h"
#include "fight/rules/DungeonRun.h"
#include "support/Testing.h"

namespace kinetra {
namespace {

const Dungeon& dungeonNamed(const QString& name)
{
    // The name has to be one of the shipped dungeons, as the result is dereferenced unchecked.
    return *findDungeon(shippedDungeons(), name);
}

TEST(Dungeons, DrawTheirEnemiesWithTheBossLast)
{
    struct Case {
        const char* name;
        int count;
        int last;
    };
    for (const auto& [name, count, last] : {Case{"Training", 5, 1},
                                            {"E-Rank Dungeon - Legs", 6, 16},
                                            {"SSS-Rank Dungeon - Abs", 6, 86},
                                            {"The Four Golems", 4, 94},
                                            {"Endless", 5, 71},
                                            {"EX-Rank", 2, 101},
                                            {"Ω-Rank", 4, 111}}) {
        LoadedDice dice;
        const EnemyList enemies = drawEnemies(dungeonNamed(name), shippedCatalogue(), dice);
        EXPECT_EQ(enemies.size(), count) << name;
        EXPECT_EQ(enemies.back()->EnemyID, last) << name;
    }
}

TEST(Dungeons, AskForMoreRepetitionsOfHigherRanksButNoLongerHolds)
{
    const auto& legs = dungeonNamed("C-Rank Dungeon - Legs").choices;
    // The rank that is passed in sets the count, not the dungeon's own: the same choice asks for 4
    // without a rank, 10 at B-Rank and 18 at Ω-Rank.
    EXPECT_EQ(requiredCount(legs[0], "B-Rank"), 10);
    EXPECT_EQ(requiredCount(legs[0], "None"), 4);
    EXPECT_EQ(requiredCount(legs[0], "Ω-Rank"), 18);
    EXPECT_EQ(requiredCount(legs[2], "B-Rank"), 60);
    EXPECT_EQ(requiredCount(dungeonNamed("EX-Rank").choices[2], "D-Rank"), 23);
}

TEST(Dungeons, AMistakeInTheTableIsNamed)
{
    // A copy, so the typo does not reach the shipped content that other tests use. The message has
    // to give the file, the entry and the wrong name.
    ContentFiles files = shippedContent();
    files["dungeons.json"].replace("ERankItemsPush", "Typo");
    const auto loaded = loadDungeons(files, shippedCatalogue());
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().message(), "dungeons.json, entry 3: there is no item table \"Typo\"");
}

/// A hero who deals 9 against an enemy of the same speed who deals 50.
struct Duel : testing::Test {
    Duel()
    {
        // The record has to be filled before the encounter is prepared from it. The factor 1 means
        // no corruption.
        record.Strength = 9;
        record.DodgeChanceBonus = 0;
        encounter = PrepareEnemyAndPlayer(enemy, 1, record);
    }

    /// The draws are for the critical hit, the hero's dodge and the enemy's.
    QStringList exchange(std::deque<int> draws = {100, 100, 100}, bool completed = true)
    {
        LoadedDice dice(std::move(draws));
        // An unfinished set deals 0. Damage comes from the encounter, so a buff that changed it
        // there counts in the next exchange.
        Exchange played({completed, completed ? encounter.setDamage : 0}, encounter, effects, record, dice);
        QStringList told;
        // Braces are evaluated from left to right, so the first strike has taken effect before the
        // second is asked for. A side that does not get to strike yields an empty value and no
        // message.
        for (const auto& strike : {played.firstStrike(), played.secondStrike()}) {
            if (strike)
                told << strikeMessage(*strike, "Ada", "Rat");
        }
        return told;
    }

    QString use(int skill)
    {
        return skillMessage(applySkill(*shippedCatalogue().skills.find(skill), encounter, effects, record),
                            "Rat");
    }

    void drink(int id)
    {
        // The drink is given first, so that consume has one to take; the bag must be empty again
        // afterwards.
        giveConsumable(record, id);
        EXPECT_TRUE(
            consume(*shippedCatalogue().consumableDatabase.GetItemReference(id), encounter, set, record));
    }

    Enemy enemy{.EnemyHealth = 101, .EnemySpeed = 2, .EnemyDamage = 50, .Rank = "D-Rank"};
    LevelData record;
    Encounter encounter;
    SkillEffects effects;
    ExerciseSet set;
};

TEST_F(Duel, TheFasterSideStrikesFirstAndTheFallenDoNotAnswer)
{
    EXPECT_EQ(exchange(), QStringList({"Ada's Attack Did 9 To Rat!", "Rat's Attack Did 50!"}));
    // At equal speed the hero struck first; one point more puts the enemy in front. The two
    // exchanges leave 101 - 2 * 9 = 83 and 500 - 2 * 50 = 400.
    encounter.EnemySpeed = 3;
    EXPECT_EQ(exchange(), QStringList({"Rat's Attack Did 50!", "Ada's Attack Did 9!"}));
    EXPECT_EQ(encounter.EnemyCurrentHealth, 83);
    EXPECT_EQ(record.currentHealth, 400);

    // The first strike takes exactly the last health, once for each side, and the fallen side must
    // not answer.
    record.currentHealth = 50;
    EXPECT_EQ(exchange(), QStringList{"Rat's Attack Did 50!"});
    encounter.EnemySpeed = 2;
    encounter.EnemyCurrentHealth = 9;
    EXPECT_EQ(exchange(), QStringList{"Ada's Attack Did 9 To Rat!"});
}

TEST_F(Duel, ChancesSucceedBelowTheirValue)
{
    // A roll of 5 is critical and 6 is not. The hit is told as 9 * 1.4 = 12.6, but whole points
    // come off: 101 - 12 = 89.
    EXPECT_EQ(exchange({5, 100, 100})[0], "Critical Hit! \nAda's Attack Did 12.6 To Rat!");
    EXPECT_EQ(encounter.EnemyCurrentHealth, 89);
    EXPECT_EQ(exchange({6, 1, 10}), QStringList({"Ada's Attack Did 9 To Rat!", "Rat's Attack Did 50!"}));

    encounter.EnemySpeed = 7;
    encounter.player.dodge = 20;
    // Both rolls are one below the chance and so succeed; one higher, at 20 and 30, both fail.
    EXPECT_EQ(exchange({100, 19, 29}), QStringList({"Rat's Attack Was Dodged!", "Ada's Attack Was Dodged!"}));
    EXPECT_EQ(exchange({100, 20, 30}), QStringList({"Rat's Attack Did 50!", "Ada's Attack Did 9!"}));
    // The hero does not strike without a completed set, so two draws are enough.
    EXPECT_EQ(exchange({100, 100}, false), QStringList{"Rat's Attack Did 50!"});
}

TEST_F(Duel, EachBuffKeepsItsOwnFactor)
{
    record.DefenceEquipmentBonus = 0.2F;
    use(7);
    use(4);
    // The equipment cuts 50 to 40 and the buff halves that to 20. In the exchange after it both
    // buffs are used up, while the equipment still counts.
    EXPECT_EQ(exchange(), QStringList({"Ada's Attack Did 13.5 To Rat!", "Rat's Attack Did 20!"}));
    EXPECT_EQ(encounter.EnemyCurrentHealth, 88);
    EXPECT_EQ(exchange(), QStringList({"Ada's Attack Did 9 To Rat!", "Rat's Attack Did 40!"}));

    // A critical hit ignores the damage buff, and a dodge saves the defence buff for later.
    for (const int skill : {7, 4, 6, 2})
        use(skill);
    // Rolls of 100 give neither a critical hit nor a dodge, so both come from the skills. With the
    // damage buff on top the hit would be 18.9 instead of 12.6.
    EXPECT_EQ(exchange(),
              QStringList({"Critical Hit! \nAda's Attack Did 12.6 To Rat!", "Rat's Attack Was Dodged!"}));
    EXPECT_EQ(exchange()[1], "Rat's Attack Did 20!");
}

TEST_F(Duel, SkillsStrikeHealOrTakeTheEnemysTurn)
{
    record.currentMana = 2000;
    EXPECT_EQ(use(0), "Used Skill Mighty Strike, 18 to Rat!");
    EXPECT_EQ(use(10), "Used Skill Angels Voices, Healed 800");
    EXPECT_EQ(record.currentHealth, 1300);
    // The enemy is now the faster side, so without the skill it would strike first.
    encounter.EnemySpeed = 3;
    use(9);
    EXPECT_EQ(exchange(), QStringList{"Ada's Attack Did 9 To Rat!"});
    use(11);
    // The health is not stopped at zero here: it ends at -2926. The four skills cost 1800 together
    // and leave 200 mana.
    EXPECT_EQ(encounter.EnemyCurrentHealth, 101 - 18 - 9 - 3000);
    EXPECT_EQ(record.currentMana, 2000 - 450 - 400 - 450 - 500);
}

TEST_F(Duel, TheBagHealsAndBuffs)
{
    const auto pools = [this] { return std::pair(record.currentHealth, record.currentMana); };
    drink(1);
    drink(7);
    EXPECT_EQ(pools(), std::pair(750, 500));
    // This one lowers both pools from 750 and 500, so it sets them and does not add.
    drink(16);
    EXPECT_EQ(pools(), std::pair(500, 300));
    drink(14);
    drink(15);
    EXPECT_EQ(pools(), std::pair(750, 450));

    drink(13);
    EXPECT_EQ(encounter.setDamage, 13.5F);
    // The set is chosen at 13.5, before the next drink, to show that the drink also changes a set
    // that is already under way.
    set.choose(1, "Squats", 4, encounter.setDamage);
    drink(17);
    EXPECT_EQ(encounter.setDamage, 27);
    EXPECT_EQ(set.Damage, 27);
    // The player's own damage is cut to a whole number at each step, 9 to 13 to 26, whereas the
    // set damage keeps its fraction and reaches 27.
    EXPECT_EQ(encounter.player.damage, 26);
    EXPECT_TRUE(record.ConsumableItemsIDs.isEmpty());
}

TEST_F(Duel, CorruptionStrengthensTheEnemyAndThinsItsDrops)
{
    const Encounter corrupt = PrepareEnemyAndPlayer(enemy, 1.25F, record);
    // Both values are cut: 101 * 1.25 = 126.25 and 50 * 1.25 = 62.5.
    EXPECT_EQ(corrupt.enemyHealth, 126);
    EXPECT_EQ(corrupt.enemyDamage, 62);

    // The corrupt enemy drops nothing on a 4 but does on a 6, and then 5 pieces. The plain enemy
    // drops on a 4, and then 2, which makes 7.
    LoadedDice dice({4, 6, 5, 4, 2});
    EXPECT_FALSE(dropMaterial(corrupt, record, dice));
    EXPECT_TRUE(dropMaterial(corrupt, record, dice));
    EXPECT_TRUE(dropMaterial(encounter, record, dice));
    EXPECT_EQ(record.DRankMaterial, 7);
}

TEST(Spoils, TheCaptureChanceAndTheFifthSummonsTitle)
{
    LevelData record;
    record.Intelligence = 10;
    record.Level = 20;
    // Four summons, so that the first capture makes five and earns the title. The one after it
    // must not add the title again.
    record.SummonIDs = {1, 2, 3, 4};
    EXPECT_EQ(captureChance(record, 40), 100);

    // The chance lies between these rolls: 67 fails and 66 succeeds.
    LoadedDice dice({67, 66, 1});
    const float chance = captureChance(record, 60);
    EXPECT_FALSE(tryCapture({.EnemyID = 16}, chance, record, dice));
    EXPECT_TRUE(tryCapture({.EnemyID = 16}, chance, record, dice));
    EXPECT_TRUE(tryCapture({.EnemyID = 26}, chance, record, dice));
    EXPECT_EQ(record.SummonIDs, QList({1, 2, 3, 4, 16, 26}));
    EXPECT_EQ(record.TitlesIDs, QList{21});
}

TEST(Spoils, TitlesRaiseThePayAndReturnEnergy)
{
    LevelData record;
    record.titleType = "StreakTitle";
    record.titleMultiplyer = 0.5F;
    // 201 * 1.5 is reported as 301.5, but 301 whole coins join the starting 300. The same item
    // twice becomes one entry with a count of 2.
    EXPECT_EQ(payOut({.CurrentCoinsReward = 201, .RewardItems = {3, 3}}, record).coins, 301.5F);
    EXPECT_EQ(record.Money, 601);
    EXPECT_EQ(record.ConsumableItemsCounts, QList{2});

    record.titleType = "Energy Gain";
    record.titleMultiplyer = 2;
    record.Energy = 4;
    countVictory(record);
    // A gain of 2 on top of 4 stops at 5.
    EXPECT_EQ(record.Energy, 5);
    EXPECT_EQ(record.EventChallengeCountList[3], 1);
}

} // namespace
} // namespace kinetra
