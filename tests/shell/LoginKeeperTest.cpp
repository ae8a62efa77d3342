/*
 * Drives a LoginKeeper through requests refused with 401, after which it may log in again with the
 * saved credentials and repeat them. ask() sends the requests and refuses each, so the next
 * waiting call, if there is one, is the keeper's login. The callers' final results collect in
 * statuses, and loginLost counts logins given up.
 */
#include "shell/LoginKeeper.h"

#include "shell/SavedLogin.h"
#include "support/SceneFixture.h"

namespace kinetra {
namespace {

struct LostCookie : SceneFixture {
    LostCookie()
    {
        saved.storeCredentials("Ada", "secret");
        saved.storeId("1");
    }

    void ask(int requests = 1)
    {
        for (int request = 0; request < requests; ++request)
            keeper.send({"GET", "/kinetra/friends.php"},
                        [this](const WebReply& reply) { statuses << reply.status; });
        for (int request = 0; request < requests; ++request)
            answer(unknown);
    }

    const WebReply unknown{WebReply::Outcome::Refused, 401};
    const SavedLogin saved{platform};
    // Built before the constructor body stores the credentials, so the keeper has to look them up
    // when it needs them.
    LoginKeeper keeper{platform};
    QList<int> statuses;
};

TEST_F(LostCookie, RequestsShareOneLoginAndAreRepeatedOnce)
{
    ask(2);
    ASSERT_EQ(web.calls.size(), 1);
    EXPECT_EQ(web.calls.first().request.body, R"({"username":"Ada","password":"secret"})");
    answer(R"({"ID":1})");
    answer("[]");
    // The second repeat is refused again, and that 401 goes to the caller instead of starting
    // another login.
    answer(unknown);
    EXPECT_EQ(statuses, (QList{200, 401}));
    EXPECT_TRUE(web.calls.isEmpty());
}

TEST_F(LostCookie, OnlyALoginThatGotNoVerdictIsTriedAgain)
{
    ask();
    // A 503 says nothing about the password, so the caller gets status 0 and the next request may
    // log in again. The 401 below is a verdict and ends the attempts.
    answer({WebReply::Outcome::Refused, 503});
    EXPECT_EQ(*keeper.loginLost, 0);

    ask();
    answer(unknown);
    EXPECT_EQ(*keeper.loginLost, 1);
    ask();
    EXPECT_TRUE(web.calls.isEmpty());
    EXPECT_EQ(statuses, (QList{0, 401, 401}));
}

TEST_F(LostCookie, NothingIsRepeatedForAnotherAccountOfTheSameName)
{
    ask();
    // The saved id is 1, so a login answered with id 2 must not carry the old request over to a
    // different account.
    answer(R"({"ID":2})");
    EXPECT_TRUE(web.calls.isEmpty());
    EXPECT_EQ(*keeper.loginLost, 1);
}

TEST_F(LostCookie, ThePasswordGoesToNoOtherServer)
{
    web.server = "another";
    EXPECT_EQ(saved.password(), "");
    ask();
    EXPECT_TRUE(web.calls.isEmpty());
    EXPECT_EQ(*keeper.loginLost, 1);
}

TEST_F(LostCookie, ALoginSavedWithoutItsServerKeepsToTheFirstThatTakesIt)
{
    // Without a stored server the first successful login ties the password to the server that took
    // it, so the later change to another one finds no password to send.
    preferences.values.remove("Server");
    ask();
    answer(R"({"ID":1})");
    answer("[]");

    web.server = "another";
    ask();
    EXPECT_TRUE(web.calls.isEmpty());
    EXPECT_EQ(saved.password(), "");
    EXPECT_EQ(statuses, (QList{200, 401}));
}

} // namespace
} // namespace kinetra
