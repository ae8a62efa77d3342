/*
 * Checks the online event from its rules to its realm. The first tests work on a bare record and
 * on EventRun, which passes damage along a list of enemies. EventOnTheMap feeds web replies to the
 * map's client and looks at banner, entry and board. Realm plays a visit in which sets of 60
 * seconds alternate with rests, until rewards are paid and the result is uploaded; it moves time
 * with pass() and presses buttons by calling the handler.
 */
#include "core/Numbers.h"
#include "support/SceneFixture.h"
#include "world/DungeonWebManager.h"
#include "world/EventHandler.h"

namespace kinetra {
namespace {

TEST(EventRules, RepetitionsBecomeDamageRestAndAGrade)
{
    LevelData record;
    record.Level = 10;
    record.Strength = 5;
    record.StrengthBonus = 1.25F;
    record.StrengthEquipmentBonuss = 0.2F;
    // Damage is level × strength × both bonuses, 10 × 5 × 1.25 × 1.2 = 75, times one more than the
    // full tens of repetitions: 29 gives 3 × 75 = 225.
    for (const auto& [reps, damage, rest] :
         {std::tuple{9, 75, 0}, {29, 225, 0}, {45, 375, 30}, {100, 825, 90}}) {
        EXPECT_EQ(eventDamage(record, reps), damage);
        EXPECT_EQ(restBonus(reps), rest);
    }
    for (const auto& [score, grade] : {std::pair{2499, "E"}, {2500, "D"}, {159999, "SS"}, {160000, "SSS"}})
        EXPECT_EQ(eventGrade(score), grade);

    record.DefenceEquipmentBonus = 0.25F;
    // A quarter off 50 leaves 37.5, which counts as 37. Defence above 100% stops at 0, so a hit
    // can't heal.
    EXPECT_EQ(eventHit(record, {.EnemyDamage = 50}), 37);
    record.DefenceEquipmentBonus = 1.5F;
    EXPECT_EQ(eventHit(record, {.EnemyDamage = 50}), 0);
}

TEST(EventRules, EveryThemeIsPlayableAndDamageCarriesOver)
{
    const Catalogue& catalogue = shippedCatalogue();
    SeededRandom random(1);
    LevelData record;
    record.ExerciseTypeID = 2;
    for (record.EventThemeID = 1; record.EventThemeID <= 7; ++record.EventThemeID) {
        record.IsBoss = true;
        const OnlineEvent event = currentEvent(record, catalogue);
        ASSERT_TRUE(event.isPlayable());
        const EnemyList& phases = catalogue.enemyLists[event.theme->bossList];
        EventRun boss(event, catalogue, random);
        boss.strike(10, phases[0]->EnemyHealth, random);
        EXPECT_EQ(boss.enemyHealth(), phases[1]->EnemyHealth);
        // This fells the remaining three phases with 1 damage to spare, which lands on the first
        // phase again because the list starts over.
        boss.strike(20, phases[1]->EnemyHealth + phases[2]->EnemyHealth + phases[3]->EnemyHealth + 1, random);
        EXPECT_EQ(&boss.enemy(), phases[0]);
        EXPECT_EQ(boss.enemyHealth(), phases[0]->EnemyHealth - 1);
        // A score is 10 per repetition and 5 per kill: 30 repetitions and 4 kills make 320.
        EXPECT_EQ(boss.totals().score(), 320);

        record.IsBoss = false;
        EventRun raid(currentEvent(record, catalogue), catalogue, random);
        QSet<const Enemy*> met;
        // Each strike deals exactly the health that is left, so it kills one enemy and the next is
        // drawn. The fixed seed makes the 60 draws the same in each run.
        for (int kill = 0; kill < 60; ++kill)
            met << raid.strike(0, raid.enemyHealth(), random).front().enemy;
        EXPECT_EQ(met.size(), 4);
    }
}

struct EventOnTheMap : SceneFixture {
    void SetUp() override
    {
        record.Money = 300;
        scene.start();
    }

    DungeonWebManager& map = add<DungeonWebManager>(shippedCatalogue(), shippedDungeonDetails());
    // It refers into map, so it has to be declared after it.
    EventClient& client = map.eventClient;
};

TEST_F(EventOnTheMap, NoEventMeansNoBanner)
{
    const LevelData before = record;
    answer("[]");
    EXPECT_EQ(*client.bannerText, "");
    EXPECT_TRUE(record == before);
}

TEST_F(EventOnTheMap, AnUnknownThemeOrExerciseCostsNothing)
{
    answer(R"([{"ID":5,"Dungeon_ID":1,"Boss":false,"ExerciseType_ID":9}])");
    EXPECT_EQ(*client.bannerText, "SS-RANK\nIce Realm Raid\nNone");
    // One half of each pair is valid, so either unknown ID must be enough to keep the entry shut.
    for (const auto& [theme, exercise] : {std::pair{1, 9}, {8, 1}}) {
        record.EventThemeID = theme;
        record.ExerciseTypeID = exercise;
        const LevelData before = record;
        map.OpenDetails("Event");
        map.EnterDungeon();
        EXPECT_FALSE(scene.nextScene());
        EXPECT_TRUE(record == before);
    }
}

TEST_F(EventOnTheMap, TheBoardFindsThePlayerAndOutlastsABadReply)
{
    answer(R"([{"ID":5,"Dungeon_ID":6,"Boss":true,"ExerciseType_ID":3}])");
    record.playerID = "7";
    // The second reply is no JSON; the three rows and the place from the first must survive it.
    for (const char* body : {R"([{"User_ID":3},{"User_ID":7},{"User_ID":9}])", "<html>"}) {
        client.OpenEventLeaderboard();
        EXPECT_EQ(web.calls.first().request.target, "/kinetra/event_logs.php?event_id=5");
        answer(body);
        EXPECT_EQ(client.Store.count(), 3);
        EXPECT_EQ(*client.PlayerPositionText, "Your 2nd Place");
    }
}

/// The Ice Realm's boss, whose phases have 400, 900 and 2,000 health, against a hero who deals 100.
struct Realm : SceneFixture {
    void SetUp() override
    {
        // This reference is what the upload sends as event_id.
        record.EventDatabaseReference = 5;
        record.EventThemeID = 1;
        record.IsBoss = true;
        record.ExerciseTypeID = 4;
        record.Strength = 100;
        record.currentHealth = 5000;
        record.Money = 0;
        scene.start();
    }

    EventHandler& realm = add<EventHandler>(shippedCatalogue());
};

TEST_F(Realm, LeftAloneItCountsAllNineSetsAndUploadsOnce)
{
    record.playerID = "7";
    // Nine sets of 60 seconds with rests of 60 take 1080 seconds. Sets nobody confirms count 10
    // repetitions each, so the rating is 90 × 10 + 2 × 5 = 910. At 200 damage a set, 1800 in all
    // fells the phases of 400 and 900.
    pass(1080s);
    EXPECT_EQ(*realm.ExerciseTypeText, "Glute Bridge");
    EXPECT_FALSE(*realm.finish.FinishedPopUp);
    pass(200s);
    ASSERT_EQ(web.calls.size(), 1);
    EXPECT_EQ(web.calls.first().request.body, R"({"event_id":5,"current_user_id":7,"rating":910,"kills":2})");
}

TEST_F(Realm, TheTallyOnlyShowsWhatIsPaidAndSentAlready)
{
    record.playerID = "7";
    record.Strength = 1000;
    // Small steps stop close to the moment the pop-up opens, so the copy below shows that payment
    // doesn't wait for the tally.
    while (!realm.finish.FinishedPopUp)
        pass(20ms);
    const LevelData paid = record;
    EXPECT_GT(paid.Money, 0);
    EXPECT_GT(paid.Gems, 0);
    EXPECT_TRUE(paid.PlayerXP > 0 || paid.Level > 1);
    EXPECT_EQ(web.calls.size(), 1);

    pass(20s);
    EXPECT_TRUE(realm.finish.RewardsTextArea->contains(QString("+%1 GEMS").arg(paid.Gems)));
    scene.quit();
    EXPECT_TRUE(record == paid);
}

TEST_F(Realm, ClosingPaysOnlyAVisitThatHasNoSetLeft)
{
    record.playerID = "7";
    // The ninth set runs from 960 to 1020 seconds, so this first closing falls inside it and pays
    // nothing. At 1040 the set is over and waits for its confirmation, and closing then pays.
    pass(1000s);
    scene.quit();
    EXPECT_EQ(record.Money, 0);

    web.calls.clear();
    pass(40s);
    ASSERT_TRUE(*realm.ConfirmButton);
    scene.quit();
    // Reading the save from disk shows that the reward was stored, not merely added in memory.
    EXPECT_GT(SaveFile(folder.path()).load().value().Money, 0);
    EXPECT_EQ(web.calls.first().request.body, R"({"event_id":5,"current_user_id":7,"rating":910,"kills":2})");
}

TEST_F(Realm, TheGreatestDamageIsResolvedWithinTheRest)
{
    record.Strength = intMax;
    pass(60100ms);
    realm.ConfirmRepsButton();
    // The second press must not strike again. Damage is held at intMax, and the 133,467 left after
    // whole rounds fells the first three phases, 3,300 health together, but not the fourth.
    realm.ConfirmRepsButton();
    pass(8s);
    EXPECT_TRUE(*realm.SkipButton);
    EXPECT_EQ(*realm.stage.EnemiesKilledCountText, 8306 * 4 + 3)
        << "Whole rounds of 258,530 health, and 133,467 over.";
}

TEST_F(Realm, AFallenGuestIsRewardedAfterTheRestAndUploadsNothing)
{
    record.currentHealth = 1;
    pass(60100ms);
    // The count starts at 10 and stops at 0, so the following 45 are not reduced by the 5 that
    // went below.
    realm.IncreaseDecreaseReps(-15);
    EXPECT_EQ(*realm.RepsAchieved, 0);
    realm.IncreaseDecreaseReps(45);
    realm.ConfirmRepsButton();
    EXPECT_EQ(*realm.DamageDoneText, "500 DAMAGE");
    // The rest is 60 seconds plus the bonus of 30 for 45 repetitions.
    EXPECT_EQ(*realm.TimeLeft, 90);

    pass(89s);
    EXPECT_TRUE(*realm.FailedPopUp);
    EXPECT_EQ(record.currentHealth, 1);
    EXPECT_EQ(record.Money, 0);
    pass(200s);
    // 45 repetitions and one kill score 450 + 5. The 500 damage fells just the first phase, so its
    // coins are the whole reward.
    EXPECT_EQ(*realm.finish.Score, 455);
    EXPECT_EQ(record.Money, shippedCatalogue().enemyLists["IceBossList"][0]->CoinsReward);
    EXPECT_TRUE(web.calls.isEmpty());
}

} // namespace
} // namespace kinetra
