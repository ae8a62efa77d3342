/*
 * Follows challenges between two friends from the request through the race to the claim of the
 * result. The helpers return bare HTTP statuses, so a test moves the clock with `pass()` and then
 * reads the lists to see which stage a challenge is in. Here 403 answers a player who may not act,
 * and 409 an action that comes at the wrong stage. Ids are written out: Ada is 1, Bob is 2, and
 * challenges count from 1 in each test.
 */
#include "ApiFixture.h"

#include <future>

namespace kinetra::server {
namespace {

/// Ada sends the challenges, and Bob receives them.
struct Challenges : ApiTest {
    // Both players have joined by now, as members are set up before this body runs. The friendship
    // is request 1, which a later test refers to by number.
    Challenges() { befriend(ada, bob); }

    int challenge(const QString& terms = "'amount':'100','type_id':'3','duration':'15'", const char* to = "2")
    {
        const QString body = "{'current_user_id':'1','requested_user_id':'%1',%2}";
        return send(ada, "POST", "challengereqs.php", body.arg(to, terms)).status;
    }

    int answer(const Client& client, const char* status, int id = 1)
    {
        const QString body = "{'challenge_id':'%1','status':'%2'}";
        return send(client, "PATCH", "challengereqs.php", body.arg(id).arg(status)).status;
    }

    // The parameters name the requester first, but the body names the addressee first, hence the
    // swapped order in `arg()`. The side that is not reported is left empty.
    int count(const Client& client, const char* requesters, const char* addressees, int id = 1)
    {
        const QString body = "{'challenge_id':'%1','addressee_count':'%2','requester_count':'%3'}";
        return send(client, "PATCH", "challenge_update.php", body.arg(id).arg(addressees, requesters)).status;
    }

    // Claims a result for one side. The script differs by one underscore from the one that sends
    // and answers challenges.
    int see(const Client& client, const char* requesters, const char* addressees, int id = 1)
    {
        const QString body = "{'challenge_id':'%1','requester_seen':'%2','addressee_seen':'%3'}";
        return send(client, "PATCH", "challenge_reqs.php", body.arg(id).arg(requesters, addressees)).status;
    }

    // The id must be the one the new challenge will get. A failed ASSERT leaves only this helper,
    // not the test that called it.
    void startRace(int id = 1)
    {
        ASSERT_EQ(challenge(), 200);
        ASSERT_EQ(answer(bob, "Accepted", id), 200);
    }

    // A wager that goes back is listed as a race that ended 0 to 0, with a time of acceptance even
    // if nobody accepted. The time is compared exactly, so the clock must not have moved, and the
    // claim at the end lets this run only once in a test.
    void expectWagerBackForAda()
    {
        const Answer ended = list(ada, "challenge_ended.php");
        EXPECT_EQ(ended.column("Accepted_at"), "'2026-03-02 08:00:00'");
        for (const char* key : {"Requester_count", "Addressee_count", "Requester_seen"})
            EXPECT_EQ(ended.column(key), "0") << key;
        EXPECT_EQ(list(ada, "challenge_reqs.php").body, "[]");
        EXPECT_EQ(get(ada, "challenge_reqs.php?challenge_id=1").status, 200);
        EXPECT_EQ(see(ada, "1", ""), 200);
    }

    const Client ada = join("Ada");
    const Client bob = join("Bob");
};

TEST_F(Challenges, ARaceRunsFromAcceptanceAndIsClaimedOnce)
{
    ASSERT_EQ(challenge(), 200);
    // The hour sets the request at 08:00 apart from the acceptance at 09:00, so a mix-up of the
    // two would show.
    pass(1h);
    EXPECT_EQ(list(bob, "challengereqs.php").body,
              json("[{'ID':'1','Username':'Ada','Coins':'100','Duration':'15',"
                   "'Requested_at':'2026-03-02 08:00:00','Accepted_at':'','Type_ID':'3'}]"));
    EXPECT_EQ(list(ada, "challengereqs.php").body, "[]");
    EXPECT_EQ(list(ada, "challenge_reqs.php").column("Accepted_at"), "''");
    EXPECT_EQ(list(bob, "challenge_reqs.php").body, "[]");
    // Before the challenge is accepted there is nothing to count or to claim.
    EXPECT_EQ(count(ada, "5", ""), 409);
    EXPECT_EQ(see(ada, "1", ""), 409);

    ASSERT_EQ(answer(bob, "Accepted"), 200);
    pass(90s);
    EXPECT_EQ(count(ada, "20", ""), 200);
    EXPECT_EQ(count(bob, "", "35"), 200);
    const QString times = "'Requested_at':'2026-03-02 08:00:00','Accepted_at':'2026-03-02 09:00:00',";
    EXPECT_EQ(list(ada, "challenge_reqs.php").body,
              json("[{'ID':'1','Coins':'100','Type_ID':'3','Duration':'15'," + times +
                   "'Requester_ID':'1','Requester_Name':'Ada','Requester_count':'20',"
                   "'Addressee_ID':'2','Addressee_Name':'Bob','Addressee_count':'35',"
                   "'time_remaining':'0 Days 0 Hours 13 Minutes'}]"));
    EXPECT_EQ(list(bob, "challengereqs.php").body, "[]");
    EXPECT_EQ(list(bob, "challenge_ended.php").body, "[]");
    EXPECT_EQ(see(bob, "", "1"), 409);

    // This lands exactly on the end, 15 minutes after acceptance, and the race already counts as
    // over.
    pass(15min - 90s);
    EXPECT_EQ(list(bob, "challenge_reqs.php").body, "[]");
    // The scripts differ in how they write the same field: Coins is a text in the list of running
    // races and a number here and among the ended ones. Clients may depend on either, so the bytes
    // are compared.
    EXPECT_EQ(get(bob, "challenge_reqs.php?challenge_id=1").body,
              json("{'ID':1,'Coins':100,'Type_ID':3,'Duration':15," + times +
                   "'Requester_ID':1,'Requester_Name':'Ada','Requester_count':20,"
                   "'Addressee_ID':2,'Addressee_Name':'Bob','Addressee_count':35}"));
    EXPECT_EQ(see(bob, "", "1"), 200);
    // The second claim must fail, or the coins could be collected twice.
    EXPECT_EQ(see(bob, "", "1"), 409);
    EXPECT_EQ(list(bob, "challenge_ended.php").body,
              json("[{'ID':'1','Coins':100,'Type_ID':'3','Duration':'15'," + times +
                   "'Requester_ID':'1','Requester_Name':'Ada','Requester_count':20,'Requester_seen':0,"
                   "'Addressee_ID':'2','Addressee_Name':'Bob','Addressee_count':35,'Addressee_seen':1}]"));
}

TEST_F(Challenges, AnUploadMadeWhenTheToldTimeIsUpStillCounts)
{
    challenge("'amount':'0','type_id':'1','duration':'1565'");
    answer(bob, "Accepted");
    // 1565 minutes are 1 day, 2 hours and 5 minutes, yet 4 minutes are told from the start. The
    // told time runs out before the race does.
    EXPECT_EQ(list(ada, "challenge_reqs.php").column("time_remaining"), "'1 Days 2 Hours 4 Minutes'");
    pass(43s);
    EXPECT_EQ(list(ada, "challenge_reqs.php").column("time_remaining"), "'1 Days 2 Hours 3 Minutes'")
        << "There must be time for a second try after a time-out.";
    // The told 26 hours and 3 minutes have passed, and 19 seconds more. That is 26:04:02 since
    // acceptance, 58 seconds before the end.
    pass(26h + 3min + 19s);
    EXPECT_EQ(count(ada, "20", ""), 200);
    // Sending the same count again succeeds, as a client does after a time-out, but a lower one is
    // refused.
    EXPECT_EQ(count(ada, "20", ""), 200);
    EXPECT_EQ(count(ada, "15", ""), 409);
    pass(58s);
    EXPECT_EQ(count(ada, "25", ""), 409);

    see(ada, "1", "");
    pass(-1h);
    EXPECT_EQ(count(bob, "", "99"), 409) << "A clock that is set back reopens no claimed race.";
}

TEST_F(Challenges, OnlyFriendsRaceAndOnlyOnSoundTerms)
{
    askFriendship(ada, join("Eve").id);
    // Ada herself, Eve who has not answered the request, and an id without an account are all
    // refused alike.
    for (const char* stranger : {"1", "3", "99"})
        EXPECT_EQ(challenge("'amount':'1','type_id':'1','duration':'5'", stranger), 403);
    // Each line breaks one term and keeps the others sound: the amount below and above its range,
    // an unknown type, and a duration too short and too long.
    for (const char* terms : {
             "'amount':'-50','type_id':'1','duration':'5'",
             "'amount':'2000000000','type_id':'1','duration':'5'",
             "'amount':'50','type_id':'5','duration':'5'",
             "'amount':'50','type_id':'1','duration':'0'",
             "'amount':'50','type_id':'1','duration':'2000000000'",
         })
        EXPECT_EQ(challenge(terms), 400) << terms;
    EXPECT_EQ(list(bob, "challengereqs.php").body, "[]");
}

TEST_F(Challenges, EachPlayerActsOnlyForTheirOwnSide)
{
    const Client eve = join("Eve");
    challenge();
    EXPECT_EQ(answer(ada, "Accepted"), 403);
    EXPECT_EQ(answer(eve, "Accepted"), 403);
    EXPECT_EQ(answer(bob, "Accepted", 2), 404);
    EXPECT_EQ(answer(bob, "Accepted"), 200);
    EXPECT_EQ(answer(bob, "Accepted"), 409);
    EXPECT_EQ(answer(bob, "Declined"), 409);

    EXPECT_EQ(count(ada, "", "5"), 403);
    // Bob may report his own side, but a report that also covers Ada's is refused as a whole.
    EXPECT_EQ(count(bob, "5", "5"), 403);
    EXPECT_EQ(count(eve, "", "5"), 403);
    EXPECT_EQ(get(eve, "challenge_reqs.php?challenge_id=1").status, 403);

    // The race has to be over, so that these refusals are about the side and not about the time.
    pass(15min);
    EXPECT_EQ(see(ada, "", "1"), 403);
    EXPECT_EQ(see(eve, "", "1"), 403);
    EXPECT_EQ(see(ada, "0", ""), 400);
}

TEST_F(Challenges, DecliningGivesTheWagerBackToTheSenderAlone)
{
    challenge();
    ASSERT_EQ(answer(bob, "Declined"), 200);
    EXPECT_EQ(list(bob, "challengereqs.php").body, "[]");
    EXPECT_EQ(list(bob, "challenge_ended.php").body, "[]");
    EXPECT_EQ(see(bob, "", "1"), 409);
    expectWagerBackForAda();
}

TEST_F(Challenges, EndingTheFriendshipGivesAnUnansweredWagerBack)
{
    challenge();
    // Declining a request that was accepted before ends the friendship.
    ASSERT_EQ(answerFriendship(bob, 1, "Declined"), 200);
    expectWagerBackForAda();
}

TEST_F(Challenges, DeletingTheAddresseeGivesAnUnansweredWagerBack)
{
    challenge();
    ASSERT_EQ(deleteAccount(bob, "Bob"), 200);
    expectWagerBackForAda();
}

TEST_F(Challenges, LeavingForfeitsARunningRaceButChangesNoResult)
{
    startRace(1);
    // Race 1 ends with Ada's 50 before she leaves, while race 2 is still running with her 60.
    // Leaving sets only the second to 0, so the newest-first list reads "0,50".
    count(ada, "50", "", 1);
    pass(15min);
    startRace(2);
    count(ada, "60", "", 2);
    // This third challenge is never answered, and must vanish from Bob's inbox with its sender.
    challenge();

    ASSERT_EQ(deleteAccount(ada, "Ada"), 200);
    EXPECT_EQ(list(bob, "challengereqs.php").body, "[]");
    EXPECT_EQ(count(bob, "", "10", 2), 200);
    pass(15min);
    const Answer ended = list(bob, "challenge_ended.php");
    EXPECT_EQ(ended.column("Requester_count"), "0,50");
    EXPECT_EQ(ended.column("Requester_Name"), "'Deleted player','Deleted player'");
    EXPECT_EQ(see(bob, "", "1", 2), 200);

    ASSERT_EQ(deleteAccount(bob, "Bob"), 200);
    // The rows outlive one player, because the other may still have a result to claim, but not
    // both.
    EXPECT_EQ(sql("SELECT id FROM challenges"), QStringList());
}

TEST_F(Challenges, UnclaimedCoinsStayListedBehindManyNewerResults)
{
    startRace();
    // Race 1 ends unclaimed at the first step. The hundred declined challenges after it are all
    // claimed, which makes 101 results for a list of 100. A claimed one has to give way, not the
    // oldest.
    for (int id = 2; id <= 101; ++id) {
        pass(15min);
        challenge();
        answer(bob, "Declined", id);
        see(ada, "1", "", id);
    }
    const QStringList listed = list(ada, "challenge_ended.php").column("ID").split(',');
    EXPECT_EQ(listed.size(), 100);
    EXPECT_EQ(listed.first() + listed.last(), "'101''1'");
}

TEST_F(Challenges, NobodyHasMoreOpenThanTheListsHold)
{
    // Ten unanswered challenges are the most that one friend may send. Accepting them empties the
    // inbox but leaves ten races running.
    for (int id = 1; id <= 10; ++id)
        ASSERT_EQ(challenge(), 200);
    EXPECT_EQ(challenge(), 429) << "One friend cannot fill the inbox.";
    for (int id = 1; id <= 10; ++id)
        answer(bob, "Accepted", id);
    // Together with the first ten this makes 50 open races, where the next limit lies.
    for (int id = 11; id <= 50; ++id)
        startRace(id);
    EXPECT_EQ(challenge(), 429);

    // A draw stays open for each side until that side has claimed it.
    pass(15min);
    EXPECT_EQ(challenge(), 429);
    see(ada, "1", "");
    EXPECT_EQ(challenge(), 200);
    // Refused challenges used up no id, so this one is 51. Ada's claim freed a place only on her
    // side, and Bob still has 50 open until he claims one too.
    EXPECT_EQ(answer(bob, "Accepted", 51), 429);
    see(bob, "", "1");
    EXPECT_EQ(answer(bob, "Accepted", 51), 200);
}

TEST_F(Challenges, ListsAreBoundedWhateverTheDatabaseHolds)
{
    join("Eve");
    // Writing 300 rows from Eve to Bob directly gets past the limits that the server sets on
    // sending.
    sql("INSERT INTO challenges (requester, addressee, coins, exercise, minutes, requested_at)"
        " WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)"
        " SELECT 3, 2, 0, 1, 5, 0 FROM n");
    EXPECT_EQ(challenge(), 429) << "It would push another challenge off Bob's list.";
    // With an answer and an end far in the future, all 300 become running races, of which the list
    // shows 100.
    sql("UPDATE challenges SET answered_at = 0, ends_at = 9000000000");
    EXPECT_EQ(list(bob, "challenge_reqs.php").column("ID").split(',').size(), 100);
}

TEST_F(Challenges, OfManyClaimsAtOnceOnTwoServersOneSucceeds)
{
    // The same options mean the same database and clock, so only the database can settle which
    // claim comes first.
    const auto second = Server::start(options);
    ASSERT_TRUE(second);
    Client adaElsewhere = ada;
    adaElsewhere.port = (*second)->port();

    // Ten rounds give the claims more chances to collide.
    for (int id = 1; id <= 10; ++id) {
        startRace(id);
        pass(15min);
        std::vector<std::future<int>> claims;
        // The client and the id are copied, because a thread may still need them when the loop has
        // moved on. Each call opens a socket of its own, so the threads share none.
        for (const Client& client : {ada, adaElsewhere, ada, adaElsewhere, ada, adaElsewhere})
            claims.push_back(std::async(std::launch::async, [=, this] { return see(client, "1", "", id); }));
        // The claims may finish in any order, so only how often each status occurs is compared.
        std::multiset<int> statuses;
        for (auto& claim : claims)
            statuses.insert(claim.get());
        EXPECT_EQ(statuses, (std::multiset{200, 409, 409, 409, 409, 409}));
    }
}

} // namespace
} // namespace kinetra::server
