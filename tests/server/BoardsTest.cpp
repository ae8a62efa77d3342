/*
 * Checks who stands where on the global, the friends' and the event boards, and which names a
 * viewer gets to see. Levels and scores are mostly set over HTTP, and whole replies are compared,
 * so the order and the format both count. Only the crowd is written straight into the database, to
 * compare computed places with a plain sort.
 */
#include "ApiFixture.h"

#include "server/api/Standings.h"

namespace kinetra::server {
namespace {

struct Boards : ApiTest {
    int score(const Client& client, const QString& event, int rating, int kills = 0)
    {
        const QString body = "{'event_id':%1,'current_user_id':%2,'rating':%3,'kills':%4}";
        return send(client, "POST", "event_logs.php", body.arg(event, client.id).arg(rating).arg(kills))
            .status;
    }

    // The order of these members gives the ids 1, 2 and 3, which the tests write out as numbers.
    const Client ada = join("Ada");
    const Client bob = join("Bob");
    const Client cyd = join("Cyd", true);
    const QString event = get(guest, "event.php?filter=last").column("ID");
};

TEST_F(Boards, TheGlobalBoardGoesByLevelThenAgeAndPlacesTheAskerBeyondItsEnd)
{
    // Ada and Cyd are both on level 1, so the older account goes first. Two rows end the list
    // before Cyd, whose place 3 is still told.
    publishLevel(bob, 30);
    EXPECT_EQ(
        get(cyd, "test/leaderboard.php?amount=2&user_id=3").body,
        json("{'Leaderboard':[{'ID':2,'Username':'Bob','Level':30},{'ID':1,'Username':'Ada','Level':1}],"
             "'CurrentUser_Rank':{'ID':3,'Level':1,'Rank':3}}"));

    deleteAccount(bob, "Bob");
    publishLevel(ada, 2);
    EXPECT_TRUE(get(cyd, "test/leaderboard.php?amount=2&user_id=3").body.endsWith(json("'Rank':2}}")));
    EXPECT_EQ(get(guest, "test/leaderboard.php?amount=0&user_id=").body,
              json("{'Leaderboard':[],'CurrentUser_Rank':{'ID':0,'Level':0,'Rank':0}}"));
}

TEST_F(Boards, PlacesAgreeWithSortingInACrowd)
{
    Store store(options.database);
    Database database(store);
    SeededRandom dice(1);
    // Three of the six entries are 1 or 2, which makes many ties at the bottom, and the last makes
    // ties at the top.
    const auto anyLevel = [&dice] {
        return QList{
            1, 1, 2, dice.between(1, 70), dice.between(1, highestLevel), highestLevel}[dice.between(0, 5)];
    };
    database.write([&] {
        // The ids start dense and thin out, so that every tier of groups has several members.
        const QString insert =
            QString("INSERT INTO accounts (id, name, name_key, password_hash, anonymous) %1"
                    " VALUES (?, 'n', ?, '', 0)")
                .arg(store.isPostgres() ? "OVERRIDING SYSTEM VALUE" : "");
        // Ids 1 to 3 are taken by the players above. The step is 1 below id 70, 2 from 70 and 3
        // from 140.
        for (int count = 0, id = 4; count < 1100; ++count, id += 1 + id / 70) {
            database.run(insert, {id, QString::number(id)});
            enterStandings(database, {id, 1});
            const int level = anyLevel();
            // Standings are kept apart from the accounts, so a change of level means leaving the
            // old one, entering the new one and updating the row as well.
            leaveStandings(database, {id, 1});
            enterStandings(database, {id, level});
            database.run("UPDATE accounts SET level = ? WHERE id = ?", {level, id});
        }
        int place = 0;
        for (Standing standing : database.rows<Standing>("SELECT id, level FROM accounts ORDER BY 2 DESC, 1"))
            ASSERT_EQ(placeOf(database, standing), ++place);
    });

    // There are 1103 accounts and two million are asked for, but the board stops at 1000.
    const Answer board = get(guest, "test/leaderboard.php?amount=2000000&user_id=");
    EXPECT_EQ(board.column("ID", "Leaderboard").split(',').size(), 1000);
}

TEST_F(Boards, TheFriendsBoardIncludesTheAsker)
{
    befriend(cyd, ada);
    // Bob's request stays unanswered, so he must be missing from the board.
    askFriendship(bob, ada.id);
    publishLevel(cyd, 4);
    EXPECT_EQ(list(ada, "friends_leaderboard.php").body,
              json("[{'ID':3,'Username':'Cyd','Level':4},{'ID':1,'Username':'Ada','Level':1}]"));
}

TEST_F(Boards, AnAnonymousNameIsShownOnlyToItsOwnerAndFriends)
{
    befriend(ada, cyd);
    askFriendship(bob, cyd.id);
    score(cyd, event, 10);
    const std::pair<Client, QString> views[] = {
        {cyd, "'Cyd'"}, {ada, "'Cyd'"}, {bob, "'Anonymous'"}, {guest, "'Anonymous'"}};
    for (const auto& [viewer, name] : views) {
        EXPECT_EQ(get(viewer, "test/leaderboard.php?amount=50&user_id=3").column("Username", "Leaderboard"),
                  "'Ada','Bob'," + name);
        EXPECT_EQ(get(viewer, "event_logs.php?event_id=" + event).column("Username"), name);
    }
}

TEST_F(Boards, TheEventBoardKeepsEachPlayersBestUntilJustAfterTheWeek)
{
    score(ada, event, 900, 1);
    score(bob, event, 2720, 4);
    // The clock starts on a Monday at 08:00 UTC, so this is 00:30 on the next Monday. Scores still
    // count then, but no longer at 01:00.
    pass(7 * 24h - 8h + 30min);
    EXPECT_EQ(score(ada, event, 2720, 6), 200);
    // A lower rating replaces nothing, not even the kills: Bob keeps 2720 and 4. Ada's equal
    // rating came later and stays behind his, despite more kills.
    EXPECT_EQ(score(bob, event, 100, 9), 200);
    pass(30min);
    EXPECT_EQ(score(ada, event, 9000), 409);
    EXPECT_EQ(score(ada, QString::number(event.toInt() + 2), 9000), 409);

    EXPECT_EQ(get(guest, "event_logs.php?event_id=" + event).body,
              json("[{'User_ID':2,'Username':'Bob','Rating':2720,'Kills':4},"
                   "{'User_ID':1,'Username':'Ada','Rating':2720,'Kills':6}]"));
    EXPECT_EQ(get(guest, "event_logs.php?event_id=" + get(guest, "event.php").column("ID")).body, "[]");
}

} // namespace
} // namespace kinetra::server
