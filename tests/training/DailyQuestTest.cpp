/*
 * Runs the rules of the daily quest on plain records, then the failure countdown in a scene with a
 * fake clock. A record is planned from a preset, startDay() judges the days missed since the stamp
 * in DTDay, logged sets fill the targets, and finishQuest() or skipQuest() pays and closes the
 * day. The steps share nothing but the LevelData they change, so their order matters: a quest
 * finished before its sets are logged is refused.
 */
#include "training/rules/DailyQuest.h"
#include "catalogue/Catalogue.h"
#include "support/SceneFixture.h"
#include "training/quest/FailureCountdown.h"
#include "training/rules/DayKeys.h"
#include "training/rules/Hardening.h"

namespace kinetra {
namespace {

// Day 61 of its year (31 + 28 + 2), the number that the day stamps below are measured against.
const QDate monday(2026, 3, 2);

// The streak has to be in the record before priceTheDay(), which reckons it into XPamount.
LevelData planned(const Preset& preset, int streak = 0)
{
    LevelData record;
    record.Rank = "D-Rank";
    record.Streak = streak;
    applyPreset(record, preset);
    priceTheDay(record);
    return record;
}

// Logs sets until the targets of all slots are reached, which finishQuest() demands before it
// pays.
void train(LevelData& record)
{
    for (int slot = 0; slot < slotCount; ++slot) {
        while (!taskOf(record, slot).isDone())
            logSet(record, slot);
    }
}

TEST(Plan, PricesTheDayByExercisesAndStreak)
{
    // A day of streak adds a tenth of the base price: classic gives 1920, so a streak of 3 gives
    // 1920 * 1.3 = 2496 and one of 10 doubles it.
    const std::tuple<Preset, int, int> cases[] = {
        {preset::classic, 0, 1920},     {preset::classic, 1, 2112}, {preset::classic, 3, 2496},
        {preset::classic, 10, 3840},    {preset::easy, 0, 390},     {preset::medium, 0, 594},
        {preset::easyClassic, 0, 1056}, {preset::hard, 0, 864},
    };
    for (const auto& [preset, streak, experience] : cases)
        EXPECT_EQ(planned(preset, streak).XPamount, experience) << preset.name << ' ' << streak;
}

TEST(Plan, TargetsStepWithinTheirLimits)
{
    LevelData record = planned(preset::classic);
    // Fifty presses are more than any of these targets needs to reach its limit, so the later ones
    // must change nothing.
    for (int press = 0; press < 50; ++press) {
        raiseTarget(record, dailySlots[0]);
        lowerTarget(record, dailySlots[1]);
        raiseTarget(record, dailySlots[3]);
    }
    EXPECT_EQ(std::tuple(record.Task1count, record.Task2count, record.Task4count), std::tuple(200, 0, 25));
    // The second target now stands at 0, which counts as not set.
    EXPECT_FALSE(hasAllTargets(record));
}

TEST(DailyQuest, TheGapSinceTheLastQuestDecidesTheDay)
{
    // Against day 61, stamp 60 is yesterday and costs nothing, 59 leaves one day missed and brings
    // the penalty, and 58 leaves two and fails the player. Both of the latter end the streak. A
    // stamp of 0, or one later in the year than today, such as 365, is not held against the
    // player.
    const struct {
        int stamp;
        bool done, penalty, failed;
        int streak;
    } cases[] = {{61, true, false, false, 5}, {60, false, false, false, 5}, {59, false, true, false, 0},
                 {58, false, false, true, 0}, {0, false, false, false, 5},  {365, false, false, false, 5}};
    for (const auto& [stamp, done, penalty, failed, streak] : cases) {
        LevelData record = planned(preset::classic, 5);
        record.DailyTaskCompleted = true;
        record.DTDay = stamp;
        startDay(record, monday);
        EXPECT_EQ(std::tuple(record.DailyTaskCompleted, record.missed1Day, record.FailedTasks, record.Streak),
                  std::tuple(done, penalty, failed, streak))
            << stamp;
    }
}

TEST(DailyQuest, APenaltyDayRaisesAllButCardioAndARestDayOutranksIt)
{
    LevelData record = planned(preset::classic, 5);
    record.DTDay = 59;
    startDay(record, monday);
    EXPECT_EQ(taskOf(record, 0).target, 140);
    EXPECT_EQ(taskOf(record, 3).target, 10);
    // The missed day has ended the streak of 5, so the price is back at the base of 1920, and the
    // raised targets add nothing to it.
    EXPECT_EQ(questExperience(record), 1920);

    record.RestDays = QStringList{"Monday"};
    startDay(record, monday);
    train(record);
    EXPECT_EQ(finishQuest(record, monday)->experience, 250);
    EXPECT_FALSE(record.missed1Day);
}

TEST(DailyQuest, PaysOnceADayAndAChestOnlyIfThereIsRoom)
{
    LevelData record = planned(preset::medium);
    for (int day = 0; day < 4; ++day) {
        const QDate today = monday.addDays(day);
        startDay(record, today);
        // Holds on the later days too only because startDay() clears the sets logged the day
        // before.
        EXPECT_TRUE(finishQuest(record, today).refusedFor(QuestRefusal::TargetsNotReached));
        train(record);
        // The fourth chest finds no room, yet the quest still succeeds and counts.
        EXPECT_EQ(finishQuest(record, today)->chest, day < 3);
        EXPECT_TRUE(finishQuest(record, today).refusedFor(QuestRefusal::AlreadyDone));
        EXPECT_TRUE(skipQuest(record, today).refusedFor(QuestRefusal::AlreadyDone));
    }
    EXPECT_EQ(std::tuple(record.Streak, record.pushCount, record.cardioCount), std::tuple(4, 200, 8));

    record = planned(preset::medium);
    // A skip pays two fifths, rounded down: 594 * 0.4 = 237.6 gives 237. It lengthens the streak
    // but is not counted as a completed daily.
    EXPECT_EQ(skipQuest(record, monday)->experience, 237);
    EXPECT_EQ(std::tuple(record.Streak, record.XPamount, record.dailiesCompleted), std::tuple(1, 594, 0.0F));
}

TEST(DailyQuest, TheBestStreakOutlivesAMissedDay)
{
    LevelData record = planned(preset::easy, 29);
    ASSERT_TRUE(skipQuest(record, monday));
    // Two days on, Tuesday has been missed: the streak of 30 falls to 0 while MaxStreak stays.
    startDay(record, monday.addDays(2));
    EXPECT_EQ(std::tuple(record.Streak, record.MaxStreak), std::tuple(0, 30.0F));
}

TEST(DayKeys, AWeekdayNameIsKeptOnlyIfItCanMeanToday)
{
    // A name is kept if no earlier Monday can be meant. Day 60 was a Sunday, so "Monday" written
    // since then is today; day 54 was itself a Monday, so the name may be a week old and is
    // cleared.
    const struct {
        const char* lastTurned;
        const char* key;
        bool kept;
    } cases[] = {{"61", "Monday", true},  {"60", "Monday", true},  {"", "Monday", true},
                 {"60", "Sunday", false}, {"54", "Monday", false}, {"363", "Monday", false}};
    for (const auto& [lastTurned, key, kept] : cases) {
        LevelData record;
        record.LastDayRefreshed = lastTurned;
        record.LastDayShopUpdated = record.LastDayDungeonUpdated = record.LastDayViewed = key;
        turnDayKeys(record, monday);
        EXPECT_EQ(
            (QStringList{record.LastDayShopUpdated, record.LastDayDungeonUpdated, record.LastDayViewed}),
            QStringList(3, kept ? key : ""))
            << lastTurned << ' ' << key;
    }
}

TEST(Hardening, MovesOnOrAddsFiveAndLogsTheChange)
{
    const QDateTime now = monday.startOfDay();
    LevelData record = planned(preset::classic);
    EXPECT_TRUE(moveExercisesOn(record, now));
    EXPECT_EQ(std::tuple(record.Exercise2, record.Task2count, record.Exercise4, record.XPamount),
              std::tuple(13, 50, 51, 1530));
    EXPECT_EQ(record.ChangesName, QStringList{"Leveled Up 5 Levels"});

    record = planned(preset::classic, 3);
    EXPECT_TRUE(addFiveRepetitions(record, now));
    // The cardio target stays at 10, and the new price includes the streak of 3: 2555 after 2496.
    EXPECT_EQ(std::tuple(record.Task1count, record.Task4count, record.XPamount), std::tuple(105, 10, 2555));

    record = planned({"", {48, 57, 78, noExercise}, {1, 1, 200, 5}});
    record.LevelUpReward = true;
    // The whole record is compared, so a refused change that had altered even one field would
    // show.
    const LevelData before = record;
    EXPECT_FALSE(moveExercisesOn(record, now));
    EXPECT_FALSE(addFiveRepetitions(record, now));
    EXPECT_TRUE(record == before);
}

using Countdown = SceneFixture;

TEST_F(Countdown, AdvertsRescueEvenAtTheLastStepAndBeyondThree)
{
    record.FailedTasks = true;
    record.Level = 9;
    add<FailureCountdown>(shippedCatalogue()).Failed();
    // Stops half a second short of 300 s, with the countdown still open; the next 5 s carry it
    // past that point.
    pass(299500ms);
    record.adsWatched = 4;
    pass(5s);
    EXPECT_EQ(std::tuple(record.Level, record.FailedTasks, record.adsWatched), std::tuple(9, false, 0));
}

TEST_F(Countdown, GivingUpTwiceHalvesOnce)
{
    record.FailedTasks = true;
    auto& countdown = add<FailureCountdown>(shippedCatalogue());
    countdown.Failed();
    countdown.GiveUp();
    countdown.GiveUp();
    pass(301s);
    // A second halving, by the second call or by the countdown running out, would leave 75.
    EXPECT_EQ(record.Money, 150);
}

} // namespace
} // namespace kinetra
