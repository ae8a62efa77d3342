/*
 * Checks what reaches the save file, the server, the preferences and the reminders as scenes
 * start, stop and lose focus. Most tests change the shared record, trigger one event through the
 * scene or a component, then read the file back with a separate SaveFile, so a value that only
 * changed in memory does not pass. Server replies are fed in by answer() in the order the calls
 * were made.
 */
#include "platform/Files.h"
#include "record/StoredForm.h"
#include "shell/AccountAPI.h"
#include "shell/CurrentTime.h"
#include "shell/DataHandler.h"
#include "shell/NotificationController.h"
#include "shell/Replies.h"
#include "support/SceneFixture.h"

namespace kinetra {
namespace {

struct Save : SceneFixture {
    SaveFile file{folder.path()};
};

TEST_F(Save, FileIsTheStoredFormScrambledUnitByUnit)
{
    // The runs of seven equal digits meet all seven positions of the key, and the emoji takes two
    // UTF-16 units, so it moves the key on by two.
    record.Username = "Zoë 💪 01234567890123456789 4444444 8888888";
    gameData.SaveToJson();

    const QString plain = QString::fromUtf8(toStoredForm(record));
    QString expected;
    for (qsizetype index = 0; index < plain.size(); ++index)
        expected += QChar(plain[index].unicode() ^ KINETRA_SAVE_KEY[index % 7]);

    const QByteArray bytes = *readFile(folder.filePath("GameData/Player.json"));
    EXPECT_EQ(bytes, expected.toUtf8());
    // A unit equal to its key character becomes zero, so the file can hold NUL bytes and must be
    // read by its length.
    EXPECT_TRUE(bytes.contains('\0'));
    EXPECT_TRUE(file.load() == record);
}

TEST_F(Save, AFileThatDoesNotReadIsMovedAsideAndNeverOverwritten)
{
    // The second text is not valid UTF-8, so finding it again byte for byte shows that the file
    // was moved and not decoded and rewritten.
    for (const char* damaged : {"first", "\xff\xfe second"}) {
        ASSERT_TRUE(writeFile(file.GetFilePath(), damaged));
        record.Level = 5;
        gameData.LoadFromJson();
        // A failed load leaves the record in memory as it was.
        EXPECT_EQ(record.Level, 5);
        gameData.SaveToJson();
    }
    const QString aside = file.GetFilePath() + ".damaged-2026-03-02-080000";
    EXPECT_EQ(*readFile(aside), "first");
    // The clock stands still between the rounds, so both files want the same name and the second
    // gets -2 instead of replacing the first.
    EXPECT_EQ(*readFile(aside + "-2"), "\xff\xfe second");
    EXPECT_EQ(file.load().value().Level, 5);
}

TEST_F(Save, ARecordThatWasNotLoadedNeverReplacesAFile)
{
    LevelData hero;
    hero.Level = 40;
    ASSERT_TRUE(writeFile(file.GetFilePath(), "unreadable for a moment"));
    scene.start();
    // The good file is written past gameData, which has never read it. Saving the current record
    // over it would lose level 40.
    ASSERT_TRUE(QFile::remove(file.GetFilePath()) && file.save(hero, {}));

    gameData.SaveToJson();
    ASSERT_EQ(gameData.sitting.setAsideAs, file.GetFilePath() + ".unread-2026-03-02-080000");
    // QFile::rename does not replace an existing file, so the newly saved one has to go first.
    ASSERT_TRUE(QFile::remove(file.GetFilePath()) &&
                QFile::rename(gameData.sitting.setAsideAs, file.GetFilePath()));
    EXPECT_TRUE(file.load() == hero);
}

TEST_F(Save, WhatIsEarnedBehindTheOverlayIsSavedToo)
{
    shell.sceneLoader.Sceneloader(SceneId::HomeScene);
    // The gems change after the call to Sceneloader, so a save made during that call would miss
    // them; the one at scene.stop() must hold them.
    record.Gems = 9;
    scene.stop();
    EXPECT_EQ(file.load().value().Gems, 9);
}

TEST_F(Save, LosingTheFocusSavesUploadsAndReplacesTheReminders)
{
    add<NotificationController>();
    record.Energy = 0;
    scene.loseFocus();
    EXPECT_EQ(file.load().value().Energy, 0);
    EXPECT_EQ(notifications.scheduled.size(), 5);
    EXPECT_EQ(notifications.scheduled.last().delay, 5h);

    const WebRequest upload = web.calls.first().request;
    EXPECT_EQ(upload.method + ' ' + upload.target, "PUT /kinetra/user-update.php");
    // Level and Gems travel as strings. The body is 32 bytes long, which the Content-length header
    // below has to match.
    EXPECT_EQ(upload.body, R"({"ID":"","Level":"1","Gems":"0"})");
    EXPECT_EQ(upload.headers, (decltype(upload.headers){{"Content-Type", "application/json"},
                                                        {"Authorization", "Bearer token"},
                                                        {"Content-length", "32"}}));

    record.Energy = 5;
    record.DailyTaskCompleted = record.IsInDungeon = true;
    record.LengthOfDungeon = 90.9F;
    scene.loseFocus();
    // Two reminders, not seven, show that the five earlier ones were dropped. The length of 90.9
    // minutes is cut to 90, not rounded up.
    ASSERT_EQ(notifications.scheduled.size(), 2);
    EXPECT_EQ(notifications.scheduled.last().delay, 90min);
}

TEST_F(Save, APressClicksOnlyWhileTheSoundIsOn)
{
    scene.pressPointer();
    record.Sound = false;
    scene.pressPointer();
    EXPECT_EQ(speaker.played, QStringList{"click"});
}

TEST_F(Save, QueryValuesAreEncoded)
{
    WebApi(platform).QueryGet("x.php", "name", "a&b =é", "id", 7);
    // A bare & or = in the value would be read as the start of another parameter. The space
    // becomes %20, and é becomes its two UTF-8 bytes.
    EXPECT_EQ(web.calls.first().request.target, "/kinetra/x.php?name=a%26b%20%3D%C3%A9&id=7");
}

TEST(Replies, ReadLooselyTypedFieldsButNoWrongShape)
{
    // Names match in any case, the number 7 is taken as text, and neither the null nor the unknown
    // field spoils the record.
    EXPECT_EQ(readRecord<AccountAPI::User>(R"({"id":7,"USERNAME":"Ada","Level":null,"x":1})").value().ID,
              "7");
    EXPECT_EQ(readRecord<AccountAPI::PlayersID>(R"({"ID":"12"})").value().ID, 12);
    // Among the refused bodies are a number too large for an int and an object that lacks its
    // closing brace.
    for (const char* body : {"", "[]", "<html>", R"({"ID":"x"})", R"({"ID":1e20})", R"({"ID":1)"})
        EXPECT_FALSE(readRecord<AccountAPI::PlayersID>(body)) << body;

    EXPECT_FALSE(readList<int>(""));
    EXPECT_EQ(readList<int>(R"([1,"2"])"), (QList{1, 2}));
    // Pasted between {"items": and } this body would turn into valid JSON, so the list has to be
    // complete on its own.
    EXPECT_FALSE(readList<int>(R"([1],"items":[2])"));

    // A name has at most 32 characters, and this one takes two units of a QString.
    const QString lifter = QString::fromUcs4(U"\U0001F3CB");
    const auto user = [](const QString& name) {
        return readRecord<AccountAPI::User>(toJson(AccountAPI::User{"1", name, "1"}));
    };
    // 32 of these make 64 units, so a limit on QString::size() would wrongly refuse the name.
    EXPECT_TRUE(user(lifter.repeated(32)));
    EXPECT_FALSE(user(lifter.repeated(33)));
    EXPECT_FALSE(user(QString(33, 'a')));
}

TEST_F(Save, ContinueSetsTheMaximumManaAndTheVersionReplyMustBeExact)
{
    auto& start = add<DataHandler>();
    record.Level = 10;
    preferences.set("ID", "4");
    scene.start();
    EXPECT_EQ(web.calls.first().request.target, "/kinetra/new_version.php?Current_version=1.0.0&OS=Android");
    answer("true\n");
    EXPECT_TRUE(start.UpdatePopUp);

    start.LoadData();
    // Both values are read from the file, so LoadData must have saved them by the time it returns.
    EXPECT_EQ(file.load().value().maxMana, 2000);
    EXPECT_EQ(file.load().value().playerID, "4");
    EXPECT_EQ(scene.nextScene(), SceneId::HomeScene);
}

TEST_F(Save, ALoginIsStoredOnlyOnceItsUserIsFetched)
{
    auto& account = add<AccountAPI>();
    account.LoginButtonPressed("ada", "secret");
    answer(R"({"ID":3})");
    // The password was accepted, but the user reply lacks its fields, so nothing may be stored
    // yet.
    answer("{}");
    EXPECT_FALSE(record.LoggedIn);
    EXPECT_TRUE(secrets.values.isEmpty());

    account.LoginButtonPressed("ada", "secret");
    answer(R"({"ID":3})");
    answer(R"({"ID":"3","Username":"Ada","Level":"1"})");
    EXPECT_TRUE(record.LoggedIn);
    // The name is kept as the server spells it, Ada and not the typed ada. Comparing the whole
    // hash also proves that the password is not among the preferences; it goes to secrets.
    EXPECT_EQ(preferences.values,
              (QHash<QString, QString>{{"Username", "Ada"}, {"ID", "3"}, {"Server", "held"}}));
    EXPECT_EQ(secrets.get("Password"), "secret");
}

TEST_F(Save, TheClockShowsTheTrueTimeToMidnight)
{
    auto& time = add<CurrentTime>();
    clock.set(localTime("2026-03-02T10:05:30"));
    scene.start();
    // 24:00:00 less 10:05:30 leaves 13:54:30. StoreTime instead joins hour, minute and second
    // without padding: 10, 5 and 30.
    EXPECT_EQ(*time.Text, "13:54:30");
    EXPECT_EQ(record.StoreTime, "10530");
}

} // namespace
} // namespace kinetra
