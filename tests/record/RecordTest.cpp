#include "core/Json.h"
#include "record/Rank.h"
#include "record/Resets.h"
#include "record/StoredForm.h"
#include "record/WeightedRandom.h"
#include "support/Testing.h"

namespace kinetra {
namespace {

StoredRecord read(const QByteArray& json)
{
    return *fromStoredForm(json);
}

TEST(StoredForm, ListsAllKeysInOrderAndReadsBackEqual)
{
    LevelData record;
    const QByteArray json = toStoredForm(record);
    EXPECT_EQ(JsonValue::parse(json)->keys().size(), 215);
    EXPECT_TRUE(json.startsWith(
        R"({"LoggedIn":false,"PlayedBefore":false,"newUpdateTutorial":false,"Password":"","Username":"",)"));
    EXPECT_TRUE(json.endsWith(R"("LastDayRefreshed":"","ClaimedGifts":[]})"));

    record.Username = "Zoë 💪";
    record.RebirthXpBonus = 0.15F;
    record.SkillLevels[22] = 3;
    record.ClaimedGifts = {true, false};
    const StoredRecord stored = read(toStoredForm(record));
    EXPECT_TRUE(stored.record == record);
    EXPECT_TRUE(stored.mended.isEmpty());
    EXPECT_EQ(record.AvailableExercises[78], "Skull Crushers");
    EXPECT_EQ(record.AvailableExercisesXP[48], 50);
}

TEST(StoredForm, LoadsOlderFilesAndNeverKeepsAPassword)
{
    LevelData record = read(R"({"Level":4,"Password":"secret","Unknown":1,"Titles":[{"x":1}]})").record;
    EXPECT_EQ(record.Level, 4);
    EXPECT_EQ(record.Money, 300);
    EXPECT_EQ(record.Password, "");

    record.Password = "secret";
    EXPECT_FALSE(toStoredForm(record).contains("secret"));
}

TEST(StoredForm, MendsImpossibleValuesAndKeepsTheSoundOnes)
{
    const auto [record, mended] = read(R"({"Level":9,"LevelXP":0,"Money":"lots","Gems":1e30,"Exercise1":500,
        "Exercise2":12,"SkillLevels":[1,2],"ItemsIDs":[17,null,18],"ConsumableItemsIDs":[3,4,3,5],
        "ConsumableItemsCounts":[2,0,1],"ChangesDate":["a"],"AvailableExercises":[],"EventChallengeCountList":[7]})");
    EXPECT_EQ(record.Level, 9);
    EXPECT_EQ(record.LevelXP, 4500);
    EXPECT_EQ(record.Money, 300);
    EXPECT_EQ(record.Gems, 0);
    EXPECT_EQ(record.Exercise1, noExercise);
    EXPECT_EQ(record.Exercise2, 12);
    EXPECT_EQ(record.SkillLevels, (SkillLevelArray{1, 2}));
    EXPECT_EQ(record.ItemsIDs, (QList{17, 0, 18}));
    EXPECT_EQ(record.ConsumableItemsIDs, (QList{3, 5}));
    EXPECT_EQ(record.ConsumableItemsCounts, (QList{3, 1}));
    EXPECT_EQ(record.ChangesName.size(), 1);
    EXPECT_EQ(record.AvailableExercises.size(), exerciseCount);
    EXPECT_EQ(record.EventChallengeCountList, (QList{7, 0, 0, 0, 0}));
    EXPECT_TRUE(mended.contains("Money") && mended.contains("Exercise1") && !mended.contains("Level"));
}

TEST(StoredForm, RefusesWhatIsNoObject)
{
    for (const char* text : {"", "[]", "7", R"({"Level":)"})
        EXPECT_FALSE(fromStoredForm(text)) << text;
}

TEST(FailurePenalty, ResetsTheHeroAndKeepsThePossessions)
{
    LevelData record = read(R"({"Level":30,"Money":301,"Gems":1,"Streak":9,"Rebirths":2,"ItemsIDs":[17],
        "Rank":"C-Rank","PointsSpent":12,"CriticalHitBonus":1.5,"FailedTasks":true})")
                           .record;
    applyFailurePenalty(record, QDate(2026, 1, 1));

    const LevelData expected = read(R"({"Money":150,"ItemsIDs":[17],"Rank":"C-Rank","PointsSpent":12,
        "CriticalHitBonus":1.5,"maxMana":400,"currentMana":400,"titleMultiplyer":1,"DodgeChanceBonus":0})")
                                   .record;
    EXPECT_EQ(toStoredForm(record), toStoredForm(expected));
}

TEST(FailurePenalty, DoesNotMakeTheShopFree)
{
    for (const char* type : {"ShopDiscount", "SellingBonus", "StreakTitle"}) {
        LevelData record;
        record.titleType = type;
        record.titleMultiplyer = 0.1F;
        applyFailurePenalty(record, QDate(2026, 3, 2));
        EXPECT_EQ(record.titleMultiplyer, 0) << type;
    }
}

TEST(WeightedRandom, TakesTheFirstEntryWhoseRunningTotalReachesTheDraw)
{
    const struct {
        std::vector<float> weights;
        float draw;
        int expected;
    } cases[] = {
        {{1, 1, 2}, 0.5F, 1}, {{1, 1, 2}, 0.51F, 2}, {{0, 5}, 0, 0}, {{1, 3, 0}, 1, 1}, {{}, 0.5F, -1}};

    const int entries[] = {0, 1, 2};
    for (const auto& [weights, draw, expected] : cases) {
        WeightedRandom<int> table;
        for (const float weight : weights)
            table.Add(&entries[table.Count()], weight);
        LoadedDice dice({}, {draw});
        const int* drawn = table.GetRandom(dice);
        EXPECT_EQ(drawn ? *drawn : -1, expected) << draw;
    }
}

TEST(Rank, OnlyTheEightRankTextsParse)
{
    EXPECT_EQ(parseRank("SS-Rank"), Rank::SS);
    for (const char* text : {"None", "EX-Rank", "S", "-Rank", ""})
        EXPECT_FALSE(parseRank(text)) << text;
}

} // namespace
} // namespace kinetra
