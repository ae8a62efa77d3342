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

} // namespace
} // namespace kinetra::server
