#include "ApiFixture.h"

namespace kinetra::server {
namespace {

struct Friends : ApiTest {
    const Client ada = join("Ada");
    const Client bob = join("Bob");
};

TEST_F(Friends, OnlyTheAddresseeTurnsARequestIntoAFriendship)
{
    publishLevel(bob, 12);
    ASSERT_EQ(askFriendship(ada, bob.id), 200);
    EXPECT_EQ(list(bob, "friendreqs.php").body,
              json("[{'ID':1,'Username':'Ada','Requested_at':'2026-03-02 08:00:00'}]"));
    EXPECT_EQ(list(ada, "friendreqs.php").body, "[]");
    EXPECT_EQ(list(ada, "friends.php").body, "[]");

    EXPECT_EQ(answerFriendship(ada, 1, "Accepted"), 403);
    EXPECT_EQ(answerFriendship(bob, 1, "Maybe"), 400);
    EXPECT_EQ(answerFriendship(bob, 1, "Accepted"), 200);

    EXPECT_EQ(list(bob, "friendreqs.php").body, "[]");
    for (const Client& side : {ada, bob})
        EXPECT_EQ(list(side, "friends.php").body,
                  json("[{'ID':1,'Addressee_ID':'2','Addressee_Name':'Bob','Addressee_level':'12',"
                       "'Requester_ID':'1','Requester_Name':'Ada','Requester_level':'1'}]"));
}

TEST_F(Friends, NoRequestGoesToOneselfToNobodyOrTwice)
{
    EXPECT_EQ(askFriendship(ada, "01"), 400);
    EXPECT_EQ(askFriendship(ada, "99"), 404);
    EXPECT_EQ(askFriendship(ada, bob.id), 200);
    EXPECT_EQ(askFriendship(ada, bob.id), 409);
    EXPECT_EQ(askFriendship(bob, ada.id), 409);

    EXPECT_EQ(answerFriendship(bob, 1, "Declined"), 200);
    EXPECT_EQ(answerFriendship(bob, 1, "Accepted"), 404);
    EXPECT_EQ(askFriendship(bob, ada.id), 200);
}

TEST_F(Friends, EitherSideEndsAFriendshipButNoStranger)
{
    const Client eve = join("Eve");
    int friendship = 0;
    for (const Client& side : {ada, bob}) {
        befriend(ada, bob);
        EXPECT_EQ(answerFriendship(eve, ++friendship, "Declined"), 403);
        EXPECT_EQ(answerFriendship(side, friendship, "Declined"), 200);
        EXPECT_EQ(list(ada, "friends.php").body, "[]");
    }
}

TEST_F(Friends, NobodyHasMoreThanTheListsHold)
{
    askFriendship(bob, ada.id);
    const Client eve = join("Eve");
    sql("INSERT INTO accounts (name, name_key, password_hash, anonymous)"
        " WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 250)"
        " SELECT 'P' || i, 'p' || i, '', 0 FROM n");
    sql("INSERT INTO friendships (requester, addressee, requested_at) SELECT 1, id, 0 FROM accounts WHERE id "
        "> 3");
    EXPECT_EQ(askFriendship(ada, eve.id), 429);

    sql("UPDATE friendships SET accepted = 1 WHERE requester = 1");
    EXPECT_EQ(askFriendship(ada, eve.id), 429);
    EXPECT_EQ(answerFriendship(ada, 1, "Accepted"), 429);
    EXPECT_EQ(list(ada, "friends.php").column("ID").split(',').size(), 200);
    EXPECT_EQ(list(ada, "friends_leaderboard.php").column("ID").split(',').size(), 201);
}

} // namespace
} // namespace kinetra::server
