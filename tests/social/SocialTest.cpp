#include "social/FreindsManager.h"
#include "social/LeaderboardAPI.h"
#include "support/SceneFixture.h"

#include <QDir>

namespace kinetra {
namespace {

using Outcome = WebReply::Outcome;

/// Player 1 leads race 7 by 20 to 10, for 100 coins each.
QByteArray race(const QByteArray& more = {})
{
    return R"({"ID":"7","Coins":100,"Type_ID":"1","Accepted_at":"noon","Requester_ID":"1","Addressee_ID":"2",)"
           R"("Requester_count":20,"Addressee_count":"10")" +
           more + '}';
}

struct Social : SceneFixture {
    Social()
    {
        record.playerID = "1";
        record.Money = 120;
    }

    /// Routines that wait for one another take a frame each to unwind.
    template <class Reply>
    void answer(const Reply& reply)
    {
        SceneFixture::answer(reply);
        pass(100ms);
    }

    void answerList(const QByteArray& row) { answer(QByteArray('[' + row + ']').constData()); }
    void answerLists(const QByteArray& live = {}, const QByteArray& ended = {})
    {
        answerList(live);
        answerList(ended);
    }
    void fail(Outcome outcome) { answer(WebReply{.outcome = outcome}); }
    QString savePath() const { return SaveFile(folder.path()).GetFilePath(); }
    int savedCoins() const { return SaveFile(folder.path()).load().value().Money; }

    /// A launch that cannot read the hero goes on with a blank record, which takes the saved login.
    void standIn()
    {
        record = LevelData();
        record.playerID = "1";
        gameData.sitting.ownsFile = false;
    }

    /// A launch that cannot read the hero, whose file reads again by the first save.
    void launchWhileTheHeroDoesNotRead()
    {
        ASSERT_TRUE(QFile::rename(savePath(), savePath() + ".away"));
        standIn();
        scene.start();
        ASSERT_TRUE(QFile::rename(savePath() + ".away", savePath()));
    }

    /// The player puts a file that was set aside back in the save's place.
    void putBack(const QString& setAside) const
    {
        ASSERT_TRUE(QFile::remove(savePath()));
        ASSERT_TRUE(QFile::rename(setAside, savePath()));
    }

    /// The coins saved after a visit to the scene an hour on, when a request still in doubt reads as lost.
    int coinsAnHourOn()
    {
        scene.start();
        clock.advance(1h);
        redraw();
        return savedCoins();
    }

    /// Sends a challenge for 100 coins while race 7 is the player's latest.
    void challenge(const WebReply& reply)
    {
        setUp.openFor(2);
        setUp.SelectExercise(1);
        setUp.CoinAmount = 100;
        setUp.SendChallengeRequestButton();
        answerLists(race());
        answer(reply);
    }

    /// A challenge whose sending timed out, and the lists that could not be read just after: whether the
    /// 100 coins are staked, only the server knows.
    void stakeInDoubt()
    {
        challenge({Outcome::TimedOut});
        fail(Outcome::NotReached);
    }

    void redraw(const QByteArray& live = {}, const QByteArray& ended = {})
    {
        web.calls.clear();
        wagers.refresh();
        answerLists(live, ended);
    }

    WagerBook& book = add<WagerBook>();
    UnsentReps& unsent = add<UnsentReps>();
    Wagers& wagers = add<Wagers>(book);
    ChallengeSetUp& setUp = add<ChallengeSetUp>(wagers);
};

TEST(RaceTime, CountsDaysAndHours)
{
    EXPECT_EQ(GetMinutesFromString("0 Days 0 Hours 14 Minutes"), 14);
    EXPECT_EQ(GetMinutesFromString("1 days 2 HOURS 0 Minutes"), 1560);
    EXPECT_EQ(GetMinutesFromString("soon"), 0);
    EXPECT_GT(GetMinutesFromString("2000000000 Days"), 0);
}

TEST_F(Social, TermsStayWithinTheirBounds)
{
    scene.start();
    setUp.IncreaseMoney();
    EXPECT_EQ(*setUp.CoinAmount, 100);
    record.Money = 150;
    setUp.IncreaseMoney();
    EXPECT_EQ(*setUp.CoinAmount, 150);

    record.Money = 149;
    setUp.SendChallengeRequestButton();
    EXPECT_EQ(*setUp.NotEnoughMoney, 1);
    EXPECT_TRUE(web.calls.isEmpty());

    for (int press = 0; press < 4; ++press) {
        setUp.DecreaseMoney();
        setUp.decreaseTime();
    }
    EXPECT_EQ(*setUp.CoinAmount, 0);
    EXPECT_EQ(*setUp.LengthOfChallenge, 5);
}

TEST_F(Social, AWagerComesBackAtOnceOnlyIfTheChallengeCannotExist)
{
    for (const auto& [reply, left] : {std::pair{WebReply{Outcome::Refused, 403}, 120},
                                      {{Outcome::Refused, 503}, 120},
                                      {{Outcome::NotReached}, 120},
                                      {{Outcome::Refused, 502}, 20},
                                      {{Outcome::Refused, 504}, 20},
                                      {{Outcome::TimedOut}, 20},
                                      {{Outcome::Broken}, 20}}) {
        challenge(reply);
        if (left == 20)
            answerLists(race());
        EXPECT_EQ(savedCoins(), left) << reply.status;

        // The older race on the same terms is not taken for the new one.
        clock.advance(61s);
        redraw(race());
        EXPECT_EQ(savedCoins(), 120);
    }
}

TEST_F(Social, ANoteBelongsToOneAccountServerAndHero)
{
    stakeInDoubt();
    clock.advance(1h);

    record.playerID = "3";
    redraw();
    record.playerID = "1";
    web.server = "another";
    redraw();
    EXPECT_EQ(record.Money, 20);

    web.server = "held";
    EXPECT_EQ(book.notes().size(), 1);
    gameData.ResetEverything();
    record.playerID = "1";
    gameData.SaveToJson();
    scene.start();
    redraw();
    EXPECT_EQ(record.Money, LevelData().Money);
}

TEST_F(Social, ANoteWaitsForAHeroThatCouldNotBeRead)
{
    stakeInDoubt();

    // A launch that cannot read the hero goes on with a blank record, which takes the saved login and sets
    // the hero aside at its first save. The race never came about, but the stand-in staked nothing.
    standIn();
    gameData.SaveToJson();
    const QString setAside = gameData.sitting.setAsideAs;
    ASSERT_FALSE(setAside.isEmpty());
    for (int visit = 0; visit < 2; ++visit)
        EXPECT_EQ(coinsAnHourOn(), LevelData().Money);

    // The hero's file is put back.
    putBack(setAside);
    for (int visit = 0; visit < 2; ++visit)
        EXPECT_EQ(coinsAnHourOn(), 120);
}

TEST_F(Social, AHeroPutBackGetsNoStakeOfTheRecordThatStoodInForIt)
{
    gameData.SaveToJson();
    standIn();
    gameData.SaveToJson();
    const QString hero = gameData.sitting.setAsideAs;
    ASSERT_FALSE(hero.isEmpty());

    // The stand-in stakes, and its player puts the hero back before the stake is settled.
    scene.start();
    stakeInDoubt();
    EXPECT_EQ(savedCoins(), LevelData().Money - 100);
    putBack(hero);
    EXPECT_EQ(coinsAnHourOn(), 120);
}

TEST_F(Social, AHeroKeepsItsNotesThroughAnySetAside)
{
    // On the first pass, two launches cannot read the hero, and the player puts it back after each; on the
    // second, the player begins a new game on the record that stands in for it.
    for (const bool newGame : {false, true}) {
        SCOPED_TRACE(newGame);
        record.Money = 120;
        gameData.sitting.ownsFile = true;
        gameData.SaveToJson();
        scene.start();
        stakeInDoubt();
        for (int launch = 0; launch < (newGame ? 1 : 2); ++launch) {
            launchWhileTheHeroDoesNotRead();
            if (newGame) {
                gameData.ResetEverything();
                record.playerID = "1";
            }
            gameData.SaveToJson();
            putBack(gameData.sitting.setAsideAs);
        }
        EXPECT_EQ(coinsAnHourOn(), 120);
    }
}

TEST_F(Social, ARecordStandingInForAFileThatCannotBeReadIsPaidNothing)
{
    stakeInDoubt();

    // What stands at the save's place cannot be read at all, yet is moved aside like a hero.
    ASSERT_TRUE(QFile::remove(savePath()));
    ASSERT_TRUE(QDir().mkdir(savePath()));
    standIn();
    gameData.SaveToJson();
    ASSERT_FALSE(gameData.sitting.setAsideAs.isEmpty());
    EXPECT_EQ(coinsAnHourOn(), LevelData().Money);
}

TEST_F(Social, AChangeCutShortGoesAsideWithItsHero)
{
    stakeInDoubt();
    clock.advance(1h);
    // The stake came back, and the game was killed before the note was closed.
    record.Money = 120;
    gameData.SaveToJson();
    preferences.set("WagerChange", R"({"Money":120,"notes":[]})");

    launchWhileTheHeroDoesNotRead();
    gameData.SaveToJson();
    putBack(gameData.sitting.setAsideAs);
    EXPECT_EQ(coinsAnHourOn(), 120);
}

TEST_F(Social, NotesSetAsideForNoFileTakeNothingFromAHeroThatDoesNotRead)
{
    stakeInDoubt();
    // Damaged preferences hold notes set aside that name no file, which a hero that cannot be read, and so
    // has no fingerprint, must not take for its own.
    preferences.set("WagerNotesAside", "[{}]");
    launchWhileTheHeroDoesNotRead();
    gameData.SaveToJson();
    putBack(gameData.sitting.setAsideAs);
    EXPECT_EQ(coinsAnHourOn(), 120);
}

TEST_F(Social, NoCoinMovesWhileTheRecordCannotBeSaved)
{
    stakeInDoubt();
    clock.advance(1h);

    // A file stands where the save's folder belongs.
    QDir data(folder.path());
    data.rename("GameData", "Away");
    QFile obstacle(data.filePath("GameData"));
    ASSERT_TRUE(obstacle.open(QFile::WriteOnly));
    redraw();
    EXPECT_EQ(record.Money, 20);

    obstacle.remove();
    data.rename("Away", "GameData");
    redraw();
    redraw();
    EXPECT_EQ(savedCoins(), 120);
}

TEST_F(Social, NoCoinMovesWhileTheNotesCannotBeKept)
{
    stakeInDoubt();
    clock.advance(1h);

    preferences.failing = true;
    redraw();
    EXPECT_EQ(savedCoins(), 20);
    add<EndedRaces>(wagers).ClaimButton(7);
    answer(race().constData());
    answerLists({}, race());
    EXPECT_TRUE(web.calls.isEmpty()) << "A claim was sent that nothing would remember.";

    preferences.failing = false;
    redraw();
    EXPECT_EQ(savedCoins(), 120);
}

TEST_F(Social, AServerThatWakesFromAStallIsGivenTimeToCatchUp)
{
    challenge({Outcome::TimedOut});
    fail(Outcome::TimedOut);
    clock.advance(2min);

    for (const auto& [delay, coins] : {std::pair{13s, 20}, {0s, 20}, {13s, 20}, {0s, 120}}) {
        web.calls.clear();
        wagers.refresh();
        pass(delay);
        answerLists();
        EXPECT_EQ(savedCoins(), coins);
    }
}

TEST_F(Social, AcceptingTakesThatChallengesWagerOnce)
{
    auto& inbox = add<ChallengeInbox>(wagers);
    inbox.ViewChallengeRequests();
    answerList(R"({"ID":"7","Coins":"120"},{"ID":"8","Coins":"50"})");
    inbox.AcceptChallengeButton(7);
    inbox.AcceptChallengeButton(8);
    answerLists();
    EXPECT_EQ(savedCoins(), 0);
    fail(Outcome::TimedOut);
    answerLists();

    // The second try needs no second stake, and is refused because the first has come late.
    inbox.AcceptChallengeButton(7);
    answerLists();
    answer(WebReply{Outcome::Refused, 409});
    answerLists(race());
    EXPECT_EQ(*inbox.accepted, 1);
    inbox.AcceptChallengeButton(8);
    EXPECT_TRUE(web.calls.isEmpty());
    EXPECT_EQ(*inbox.NotEnoughMoneyAccept, 1);
    EXPECT_EQ(savedCoins(), 0);
}

TEST_F(Social, AClaimPaysOnlyWhatTheServerConfirms)
{
    auto& ended = add<EndedRaces>(wagers);
    for (const QByteArray& body :
         {QByteArray(), QByteArray("{}"), race().left(40), race().replace("\"7\"", "8"),
          race().replace("100", "-5"), race().replace("20", "5")}) {
        ended.ClaimButton(7);
        answer(body.constData());
        ASSERT_TRUE(web.calls.isEmpty()) << body.constData();
    }

    const QByteArray claimed = race(R"(,"Requester_seen":1)");
    const auto claim = [&](const QByteArray& listed) {
        ended.ClaimButton(7);
        answer(race().constData());
        answerLists({}, listed);
    };
    claim(claimed);
    EXPECT_TRUE(web.calls.isEmpty());
    claim(race());
    answer(WebReply{Outcome::Refused, 409});
    redraw({}, claimed);
    EXPECT_EQ(record.Money, 120);

    // The reply is lost and the server goes away. Later the race is listed as claimed, or no longer at all.
    int coins = 120;
    for (const QByteArray& listed : {claimed, QByteArray()}) {
        claim(race());
        fail(Outcome::TimedOut);
        fail(Outcome::NotReached);
        redraw({}, race());
        EXPECT_EQ(record.Money, coins);
        redraw({}, listed);
        redraw({}, listed);
        EXPECT_EQ(savedCoins(), coins += 200);
    }
}

TEST_F(Social, TheScreenIsHeldForAsLongAsCoinsAreMoving)
{
    auto& manager = add<FreindsManager>(book, unsent);
    scene.start();
    web.calls.clear();
    manager.inbox.ViewChallengeRequests();
    answerList(R"({"ID":"8","Coins":"20"})");

    const auto expectHeldThrough = [&](const QByteArrayList& replies, int coins) {
        for (const QByteArray& reply : replies) {
            EXPECT_TRUE(*manager.busy);
            answer(reply.constData());
        }
        EXPECT_FALSE(*manager.busy);
        EXPECT_EQ(savedCoins(), coins);
        web.calls.clear();
    };
    manager.setUp.SelectExercise(1);
    manager.setUp.SendChallengeRequestButton();
    expectHeldThrough({"[]", "[]", ""}, 20);
    manager.inbox.AcceptChallengeButton(8);
    expectHeldThrough({"[]", "[]", ""}, 0);
    manager.ended.ClaimButton(7);
    expectHeldThrough({race(), "[]", '[' + race() + ']', ""}, 200);
}

TEST_F(Social, RepetitionsAreSentAgainUntilTheRaceHasEnded)
{
    unsent.handIn({.ID = 7, .Requester_ID = "1"}, 25);
    for (const WebReply& reply :
         {WebReply{Outcome::TimedOut}, {Outcome::Refused, 503}, {Outcome::Refused, 409}}) {
        ASSERT_EQ(web.calls.size(), 1);
        EXPECT_TRUE(web.calls.first().request.body.contains(R"("requester_count":"25")"));
        answer(reply);
        pass(2s);
    }
    pass(1min);
    EXPECT_TRUE(web.calls.isEmpty());
}

TEST_F(Social, ACountThatTheServerCannotTakeIsNotSentAgain)
{
    for (const int status : {400, 403, 404, 409}) {
        unsent.handIn({.ID = 7, .Requester_ID = "1"}, 25);
        ASSERT_EQ(web.calls.size(), 1) << status;
        answer(WebReply{Outcome::Refused, status});
        pass(1min);
        EXPECT_TRUE(web.calls.isEmpty()) << status;
    }
}

TEST_F(Social, AListOlderThanAnUploadDoesNotLowerTheCount)
{
    const Race listed{.ID = 7, .Requester_ID = "1"};
    unsent.handIn(listed, 100);
    answer("");
    EXPECT_EQ(unsent.countIn(listed), 100);
}

TEST_F(Social, ReopeningARaceLeavesOneCountdown)
{
    auto& live = add<LiveRaces>(unsent);
    for (const QByteArray left : {"1 Minutes", "1 Hours 0 Minutes"}) {
        live.OpenChallenge(7);
        answerList(race(R"(,"time_remaining":")" + left + '"'));
    }
    pass(91s);
    EXPECT_EQ(*live.timeRemaining, "58 Minutes Remaining");
    EXPECT_TRUE(web.calls.isEmpty());

    live.CloseChallengeButton();
    answer("");
    live.OpenChallenge(9);
    answerList(race());
    EXPECT_FALSE(*live.liveChallengePopUp);
}

TEST_F(Social, StrangeListsChangeNothing)
{
    auto& friends = add<FriendList>();
    for (const char* body :
         {R"([{"ID":3,"Username":"Bo"}])", "", "[{}]", "{}", "[1]", "[{\"ID\":", "<html>"}) {
        friends.ViewFreindRequests();
        answer(body);
        EXPECT_EQ(friends.FreindRequests.count(), 1) << body;
        EXPECT_TRUE(*friends.Notification);
    }
    friends.ViewFreindRequests();
    answer("[]");
    EXPECT_FALSE(*friends.Notification);
}

TEST_F(Social, ALateBoardIsDropped)
{
    auto& board = add<LeaderboardAPI>();
    board.Global();
    board.Freinds();
    web.calls.swapItemsAt(0, 1);
    answerList(R"({"ID":5},{"ID":4},{"ID":1})");
    answer(R"({"Leaderboard":[{"ID":9}],"CurrentUser_Rank":{"Rank":40}})");
    EXPECT_EQ(board.Store.count(), 3);
    EXPECT_EQ(*board.PlayerPositionText, "Your Rank 3rd");
}

} // namespace
} // namespace kinetra
