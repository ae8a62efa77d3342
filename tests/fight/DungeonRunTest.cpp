/*
 * Plays whole fights through the scene and reads the outcome from the record and the displayed
 * texts. A fight starts with StartDungeon, takes sets and skills until the enemy falls, and then
 * needs StartDungeon again for the next enemy; after the last one the outcome takes over. Messages
 * take simulated time, so how long a test passes between two calls decides whether the second
 * falls into a running exchange.
 */
#include "fight/DungeonManagerNEW.h"
#include "support/SceneFixture.h"

namespace kinetra {
namespace {

/// A hero who deals 10 against two enemies with 25 health. No roll of the dice is a critical hit or a dodge.
struct Fight : SceneFixture {
    void SetUp() override
    {
        for (int id : {1, 2}) {
            enemies.push_back({.EnemyID = id,
                               .EnemyName = "Rat",
                               .EnemyHealth = 25,
                               .EnemyXP = 100 * id,
                               .CoinsReward = 10,
                               .EnemyDamage = 50,
                               .Rank = "E-Rank"});
        }
        // The list points into the vector, so both enemies have to be in place first: another
        // push_back could move them and leave the pointers dangling.
        catalogue.enemyLists.add("Rats", {&enemies[0], &enemies[1]});
        dungeons[0].enemyList = "Rats";

        record.DungeonChosen = "Training";
        record.Strength = 10;
        record.DodgeChanceBonus = 0;
        record.CriticalHitEquipmentBonus = -1;
        record.currentMana = 2000;
        record.LevelXP = 5000;
        record.SpecialAttackIds = {0, 4};
        dice.integers = {2};
        scene.start();
    }

    // One AddCount completes the set here. The 20 ms let it be handled while its messages are
    // still running, so sets done back to back have to queue.
    void doSet()
    {
        fight.SelectMove(1);
        fight.AddCount();
        pass(20ms);
    }

    void useSkill(int id)
    {
        // UseSkill takes no id; it acts on the skill that was viewed last.
        fight.kit.details.ViewSkill(id);
        fight.kit.UseSkill();
    }

    void beatEnemy()
    {
        fight.StartDungeon();
        // Three sets of 10 take the health from 25 to 15, to 5 and to nothing. They are done
        // faster than their messages, and the 20 s let the queue run out.
        for (int set = 0; set < 3; ++set)
            doSet();
        pass(20s);
    }

    std::vector<Enemy> enemies;
    // Members are built in this order, so the catalogue and the dungeons exist before the fight
    // that is made from them. SetUp then changes both before it starts the scene.
    Catalogue catalogue = shipped(Catalogue::load(shippedContent()));
    DungeonRunTable dungeons = shippedDungeons();
    DungeonManagerNEW& fight = add<DungeonManagerNEW>(catalogue, dungeons);
};

TEST_F(Fight, ASetUnderWayLosesItsBuffWithTheEnemy)
{
    record.ConsumableItemsIDs = {13};
    record.ConsumableItemsCounts = {1};
    fight.StartDungeon();
    fight.kit.ViewItemDesctiption(13);
    fight.kit.UseItem();
    doSet();
    doSet();
    // With the buff two sets of 15 are enough for the first enemy. This third one is chosen while
    // the buff still holds but counted against the second enemy, so it has to deal 10 again.
    fight.SelectMove(1);
    pass(15s);
    fight.StartDungeon();
    fight.AddCount();
    pass(1s);
    EXPECT_EQ(*fight.DamageText, "10");
    EXPECT_EQ(*fight.enemy.EnemyHealthText, "Rat [15/25]");
}

TEST_F(Fight, SetsDoneDuringMessagesWaitTheirTurnAndOutliveTheEnemy)
{
    fight.StartDungeon();
    for (int set = 0; set < 4; ++set)
        doSet();
    // Four sets are done, but one has landed and one has been paid for: 2000 - 23 = 1977.
    EXPECT_EQ(*fight.enemy.EnemyHealthText, "Rat [15/25]");
    EXPECT_EQ(record.currentMana, 1977);

    pass(30s);
    ASSERT_TRUE(fight.awaitingStart);
    fight.StartDungeon();
    // Sets two and three fell the first enemy, and the fourth strikes the second one without being
    // done again. The hero is hit in three of the four exchanges, as a fallen enemy does not
    // answer: 500 - 3 * 50 = 350.
    pass(10s);
    EXPECT_EQ(*fight.enemy.EnemyHealthText, "Rat [15/25]");
    EXPECT_EQ(record.currentHealth, 350);
}

TEST_F(Fight, ASkillWaitsForTheStartAndSurvivesARunningExchange)
{
    useSkill(4);
    pass(3s);
    EXPECT_EQ(record.currentMana, 2000);

    fight.StartDungeon();
    doSet();
    fight.SelectMove(2);
    useSkill(4);
    useSkill(4);
    pass(10s);
    fight.AddCount();
    pass(20ms);
    EXPECT_EQ(*fight.narrator.FightTextBox, "Hero's Attack Did 15 To Rat!");
    // Skill 4 was asked for three times, once before the start and twice during the exchange, yet
    // its 450 is paid once. The buff is kept for the set after the running one: 10 * 1.5 = 15.
    EXPECT_EQ(record.currentMana, 2000 - 2 * 23 - 450);
}

TEST_F(Fight, TheTimeLimitIgnoresTheCalendarClock)
{
    fight.StartDungeon();
    fight.SelectMove(3);
    // Turning the calendar back five hours must not lengthen the limit: after 149 s one second is
    // left.
    clock.advance(-5h);
    pass(149s);
    EXPECT_EQ(*fight.TimeRemaining, "1s Remaining");
    pass(6s);
    // A set that runs out of time costs the hero a hit of 50 but neither harms the enemy nor uses
    // mana.
    EXPECT_EQ(*fight.enemy.EnemyHealthText, "Rat [25/25]");
    EXPECT_EQ(record.currentHealth, 450);
    EXPECT_EQ(record.currentMana, 2000);
}

TEST_F(Fight, GivingUpDuringTheLastMessagesCannotAlsoWin)
{
    beatEnemy();
    fight.StartDungeon();
    doSet();
    pass(10s);
    useSkill(0);
    pass(500ms);
    // Makes sure that the test really gives up in the gap between the last enemy's fall and the
    // end of its messages. Otherwise the checks below would prove nothing.
    ASSERT_EQ(*fight.enemy.EnemyHealthText, "Rat [0/25]");
    fight.GiveUp();
    pass(20s);
    EXPECT_EQ(*fight.outcome.Reason, "Player Gave Up");
    EXPECT_FALSE(fight.outcome.AttemptSummon);
    EXPECT_EQ(record.PlayerXP, 0);
    EXPECT_EQ(record.totalEnemiesKilled, 1);
}

TEST_F(Fight, AnExhaustedHeroFailsAtOnceAndMayContinue)
{
    fight.StartDungeon();
    doSet();
    pass(10s);
    // A set costs 23, so this one leaves nothing, and the failure has to show within the 20 ms of
    // doSet.
    record.currentMana = 23;
    doSet();
    EXPECT_TRUE(fight.outcome.FailPopUp);
    EXPECT_EQ(*fight.outcome.Reason, "Player Ran Out Of Stamina");

    record.currentMana = 150;
    fight.ContinueDungeon();
    doSet();
    EXPECT_FALSE(fight.outcome.FailPopUp);
    // Of the three sets two have landed, 25 to 15 to 5: the one that exhausted the hero did no
    // damage.
    EXPECT_EQ(*fight.enemy.EnemyHealthText, "Rat [5/25]");
}

TEST_F(Fight, AWinPaysOnceAfterTheLastAttempt)
{
    beatEnemy();
    beatEnemy();
    EXPECT_EQ(*fight.outcome.SummonChance, "30%");
    EXPECT_EQ(record.PlayerXP, 200);
    fight.GiveUp();

    // 31 misses a chance of 30%, so no summon is gained.
    dice.integers = {31};
    fight.outcome.SummonClicked();
    fight.outcome.SummonClicked();
    pass(10s);
    EXPECT_TRUE(fight.outcome.FinishPopUp);
    EXPECT_TRUE(record.SummonIDs.isEmpty());
    EXPECT_EQ(record.PlayerXP, 500);
    // The starting 300 and 10 coins for each of the two enemies; a second payment would show here.
    EXPECT_EQ(record.Money, 320);
    EXPECT_EQ(record.ItemsIDs.size(), 1);
    EXPECT_EQ(record.ConsumableItemsIDs.size(), 1);
}

TEST_F(Fight, AnEnemyThatIsAlreadyASummonIsNotOfferedAgain)
{
    // The last enemy has id 2, so the fight finishes without the offer of a summon.
    record.SummonIDs = {2};
    record.Sound = false;
    beatEnemy();
    beatEnemy();
    EXPECT_TRUE(fight.outcome.FinishPopUp);
    EXPECT_TRUE(speaker.played.isEmpty());
}

} // namespace
} // namespace kinetra
