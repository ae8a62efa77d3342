#include "ApiFixture.h"

#include <QTcpSocket>

#include <gmock/gmock.h>

#include <list>
#include <map>
#include <thread>

namespace kinetra::server {
namespace {

using Accounts = ApiTest;
using testing::MatchesRegex;

TEST_F(Accounts, LoginIgnoresTheCaseOfTheNameButNotOfThePassword)
{
    ASSERT_EQ(signUp("Émile"), 200);
    EXPECT_EQ(logIn("éMILE").body, json("{'ID':1}"));
    EXPECT_EQ(get(guest, "getuser.php?id=1").body, json("{'ID':'1','Username':'Émile','Level':'1'}"));
    EXPECT_EQ(get(guest, "getuser.php?id=2").status, 404);

    const Answer wrong = logIn("Émile", "Secret");
    EXPECT_EQ(wrong.status, 401);
    EXPECT_EQ(wrong.setCookie, "");
    EXPECT_EQ(logIn("nobody").status, 401);
    EXPECT_EQ(logIn("", "").status, 400);
}

TEST_F(Accounts, NamesArePrintableShortAndUnique)
{
    const std::pair<QString, int> attempts[] = {
        {"Zoë", 200},
        {"ZOË", 500},
        {"Zoe\\u0308", 500},
        {"Zoë ", 500},
        {"", 400},
        {"  ", 400},
        {"a\\nb", 400},
        {"a\\u0000b", 400},
        {"a\\u202eb", 400},
        {"Zo\\u034fë", 400},
        {"Zoë\\ufe0f", 400},
        {"\\u3164", 400},
        {"\\u2800", 400},
        {"a\\u200ab", 400},
        {"anonymous ", 400},
        {"Deleted  Player", 400},
        {"Anonymous Ada", 200},
        {"Anonym\\u043eus", 400},
        {"\\u0410\\u041d\\u041e\\u041dYM\\u041eUS", 400},
        {"\\u0391\\u039d\\u039f\\u039d\\u03a5\\u039cOUS", 400},
        {"an\\u03bfnym\\u03bf\\u03c5\\u0455", 400},
        {"D\\u0435leted pl\\u0430yer", 400},
        {"DeIeted pIayer", 400},
        {"De\\u04c0eted p\\u04c0ayer", 400},
        {"De\\u0406eted p|ayer", 400},
        {"De1eted p\\u01c0ayer", 400},
        {"De\\u2223eted player", 400},
        {"An\\u0585nym\\u0585us", 400},
        {"\\u13aanonymous", 400},
        {"Anonym\\u1d0fus", 400},
        {"\\u15eaeleted player", 400},
        {"Deleted play\\u0435\\u0433", 400},
        {"AN0NYM0US", 400},
        {"Anonyrnous", 400},
        {"Iris", 200},
        {"Ir\\u0456s", 400},
        {"poe", 200},
        {"\\u0440\\u043e\\u0435", 500},
        {"Z\\u03bf\\u00eb", 400},
        {"\\u0396o\\u00eb", 400},
        {"\\u0410\\u0434\\u0430", 200},
        {"\\u0301\\u0301", 400},
        {" \\u0301 \\u0308", 400},
        {"e\\u0301\\u0301", 400},
        {"e\\u0301", 200},
        {QString(33, 'a'), 400},
        {QString("💪").repeated(32), 200},
        {QString("\\ufdfa").repeated(32), 400},
        {QString(32, 'm'), 200},
    };
    for (const auto& [name, status] : attempts)
        EXPECT_EQ(signUp(name), status) << name.toStdString();
    EXPECT_EQ(signUp("ada", ""), 400);
}

// What the look-alike key cannot see: a hidden or doubled mark, a character that draws nothing where it
// stands, Latin among Cyrillic or Greek, digits of two systems, small capitals and presentation forms. Any
// other letter, sign or emoji of any script passes, and so do the joiners where they draw.
TEST_F(Accounts, NewNamesMayNotDrawAsATakenOne)
{
    ASSERT_EQ(signUp("Mike"), 200);
    ASSERT_EQ(signUp("Sam"), 200);
    const QByteArray unseen = "A name is 1 to 32 visible characters.";
    const QByteArray deceiving = "That name could pass for another.";
    const std::pair<const char*, const QByteArray&> refusals[] = {
        {"Mi\\u0307ke", deceiving},
        {"Mi\\u0307ke\\u0307", deceiving},
        {"M\\u0131\\u0307ke", deceiving},
        {"Mike\\u0345", deceiving},
        {"M\\u0456ke", deceiving},
        {"S\\u03b1m", deceiving},
        {"Mike1\\u0662", deceiving},
        {"S\\u1d00\\u1d0d", deceiving},
        {"\\u0299\\u1d07\\u0274", deceiving},
        {"\\ufee3\\ufea4\\ufee4\\ufeaa", deceiving},
        {"\u16d2ob", deceiving},
        {"\U0001030cax", deceiving},
        {"Bo\\u094d\\u200d\\u094db", deceiving},
        {"Mike\\u303f", unseen},
        {"Sam\\u2800", unseen},
        {"Sam\\u3000Lee", unseen},
        {"Sam\\u00a0Lee", unseen},
        {"Sam\\u2063", unseen},
        {"Mike\\u200d", unseen},
        {"Mi\\u200dke", unseen},
        {"Mike\\u200d💪", unseen},
        {"💪\\u200d💪", unseen},
        {"Mike\\ufe0f", unseen},
        {"💪\\ufe0f\\ufe0f", unseen},
        {"\\u200cMike", unseen},
        {"Mi\\u200cke", unseen},
        {"\\u0631\\u200c\\u0636\\u0627", unseen},
        {"Sam\\udb40\\udc61", unseen},
        {"Mike\\u180b", unseen},
        {"\\u180b\\u1820", unseen},
    };
    for (const auto& [name, reason] : refusals) {
        const Answer answer = send(guest, "POST", "users.php",
                                   "{'username':'" + QString(name) + "','password':'x','anonymous':false}");
        EXPECT_EQ(answer.status, 400) << name;
        EXPECT_EQ(answer.body, reason) << name;
    }

    // From addresses of their own, as the accounts that one address may make are few.
    int household = 0;
    for (const char* name :
         {"José", "Zoë", "Дмитрий", "山田太郎", "Ελένη", "अर्जुन", "محمد", "Anne-Marie", "Nguyễn",
          "Nguye\\u0302\\u0303n 2", "O\\u2019Brien", "Sam_99", "Arjun अर्जुन", "Ada 💪",
          // Letters, marks and signs of languages beyond the set recommended for identifiers.
          "Ɓello", "Ɗanjuma", "Ƙasimu", "ɓello ɗanjuma ƙasimu", "Ɔsei", "Ɛsi", "ɔsei ɛsi", "Gal·la", "ג׳ורג׳",
          "ジョン・スミス", "བསྟན་འཛིན",
          // Whole scripts of their own.
          "ᏣᎳᎩ", "ᐃᓄᒃ", "ⵎⴰⵙⵉⵏⵉⵙⴰ", "ᠪᠠᠲᠤ", "𞤀𞤥𞤢𞤣𞤵", "ߒߞߏ", "ܐܦܪܝܡ", "ꆈꌠ",
          // The signs of handles.
          "Ada–Lee", "“Ada”", "‘Ada", "★Ada", "Ada™", "♛Ada", "♪Ada", "Ada〜", "♥Ada", "☺Ada", "✌Ada",
          "タロウ１２３", "¡Hola!",
          // Joiners where they draw: in emoji, after a virama, and between Persian letters that would join.
          "❤️Love", "Lift🏋️", "👨‍👩‍👧Fam", "🏴󠁧󠁢󠁷󠁬󠁳󠁿Ada",
          "علی‌رضا", "ශ්‍රීනාත්", "क्‌षमा",
          "র\\u200d\\u09cd\\u09af\\u09be\\u099a\\u09c7\\u09b2",
          // Mongolian's selectors of a letter's form, and living scripts and their digits beside Latin.
          "\\u1832\\u1821\\u182e\\u1826\\u1837\\u180b", "\\u182c\\u1820\\u1837\\u180e\\u1820", "ᏣᎳᎩ Sequoyah",
          "Batu ᠪᠠᠲᠤ", "Omar ١٩٩٠"}) {
        const Client neighbour{.address = QString("127.0.3.%1").arg(++household)};
        EXPECT_EQ(send(neighbour, "POST", "users.php",
                       "{'username':'" + QString(name) + "','password':'x','anonymous':false}")
                      .status,
                  200)
            << name;
        EXPECT_EQ(logIn(name, "x", neighbour).status, 200) << name;
    }
    // Without what draws nothing, they draw as the taken ones.
    for (const char* name : {"❤Love", "Lift🏋", "👨👩👧Fam", "علیرضا"})
        EXPECT_EQ(signUp(name, "x", false, {.address = "127.0.3.250"}), 500) << name;
}

TEST_F(Accounts, OlderAccountsThatLookAlikeKeepTheirNamesAndLogins)
{
    signUp("alice");
    signUp("bob");
    // As a server before look-alikes were kept would have left it.
    sql("DROP INDEX accounts_by_lookalike");
    sql("DROP TABLE sign_ups");
    sql("ALTER TABLE accounts DROP COLUMN name_lookalike");
    sql("DELETE FROM schema_versions WHERE version > 3");
    sql("UPDATE accounts SET name = '\u0430lice', name_key = '\u0430lice' WHERE name = 'bob'");
    restart();

    EXPECT_EQ(sql("SELECT name_lookalike FROM accounts"), (QStringList{"alice", "alice"}));
    EXPECT_EQ(logIn("alice").body, json("{'ID':1}"));
    EXPECT_EQ(logIn("\\u0430lice").body, json("{'ID':2}"));
    EXPECT_EQ(signUp("aIice"), 500);
}

TEST_F(Accounts, OneAddressMakesOnlySoManyAccountsInFiveMinutes)
{
    const Client crowded{.address = "127.0.0.2"};
    const auto signUpFrom = [this](const Client& client, const QString& name) {
        return send(client, "POST", "users.php",
                    "{'username':'" + name + "','password':'x','anonymous':false}")
            .status;
    };
    for (int count = 0; count < 10; ++count)
        ASSERT_EQ(signUpFrom(crowded, QString("ada%1").arg(count)), 200);
    EXPECT_EQ(signUpFrom(crowded, "bob"), 429);
    EXPECT_EQ(signUpFrom(guest, "eve"), 200);
    pass(4min);
    EXPECT_EQ(signUpFrom(crowded, "bob"), 429);
    pass(1min);
    EXPECT_EQ(signUpFrom(crowded, "bob"), 200);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM accounts"), QStringList{"12"});
}

TEST_F(Accounts, ACrowdWhoseRequestsAreRefusedLeavesItsOwnersLoginAnswered)
{
    signUp("ada");
    // A hundred addresses have each guessed wrong at eve as often as they may, which stops all guesses at
    // her.
    constexpr int addresses = 100;
    for (int address = 1; address <= addresses; ++address) {
        sql(QString("WITH RECURSIVE guesses (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM guesses WHERE n < 5)"
                    " INSERT INTO wrong_logins (name_key, peer, tried_at) SELECT 'eve', '127.0.4.%1', %2"
                    " FROM guesses")
                .arg(address)
                .arg(options.now().toSecsSinceEpoch()));
    }
    const std::pair<const char*, const char*> crowds[] = {
        {"users.php", "{'username':'ADA','password':'guess','anonymous':false}"},
        {"login-datacode.php", "{'username':'eve','password':'guess'}"},
    };
    for (const auto& [script, body] : crowds) {
        SCOPED_TRACE(script);
        // Each address keeps eight requests under way.
        std::atomic<bool> crowding = true;
        std::vector<std::jthread> crowd;
        for (int address = 1; address <= addresses; ++address) {
            crowd.emplace_back([&, sender = Client{.address = QString("127.0.4.%1").arg(address)}] {
                std::array<std::unique_ptr<QTcpSocket>, 8> underWay;
                while (crowding) {
                    for (auto& socket : underWay) {
                        if (socket &&
                            (socket->waitForDisconnected(0), socket->state() != QTcpSocket::UnconnectedState))
                            continue;
                        socket = std::make_unique<QTcpSocket>();
                        begin(*socket, sender, "POST", script, body);
                    }
                    std::this_thread::sleep_for(1ms);
                }
            });
        }
        std::this_thread::sleep_for(1s);
        std::vector<int> logins;
        for (int attempt = 0; attempt < 10; ++attempt)
            logins.push_back(logIn("ada", "secret", {.address = "127.0.0.9"}).status);
        crowding = false;
        crowd.clear();
        EXPECT_THAT(logins, testing::Each(200));
    }
}

TEST_F(Accounts, AMalformedSignUpIsRefusedBeforeItsPasswordIsHashed)
{
    const Client ada = join("ada");
    for (const char* body : {"{'username':'bob','password':'secret'}",
                             "{'username':'bob','password':'secret','anonymous':'no'}"}) {
        SCOPED_TRACE(body);
        // Had they waited for the password worker, most would be turned away as too many from one address.
        std::list<QTcpSocket> burst(30);
        for (QTcpSocket& socket : burst)
            ASSERT_TRUE(begin(socket, ada, "POST", "users.php", body));
        std::map<int, int> statuses;
        for (QTcpSocket& socket : burst)
            ++statuses[readAnswer(socket).status];
        EXPECT_EQ(statuses, (std::map<int, int>{{400, 30}}));
    }
    EXPECT_EQ(sql("SELECT name FROM accounts"), QStringList{"ada"});
}

TEST_F(Accounts, SqlInANameIsJustAName)
{
    const QString name = R"(\\\u0027);DROP TABLE accounts;--\"?$1)";
    const Client odd = join(name);
    EXPECT_EQ(get(guest, "getuser.php?id=" + odd.id).body,
              R"({"ID":"1","Username":"\\');DROP TABLE accounts;--\"?$1","Level":"1"})");
    EXPECT_EQ(logIn("\\u0027 OR 1=1 --").status, 401);
}

TEST_F(Accounts, SecretsAreStoredOnlyAsHashes)
{
    signUp("ada");
    const QByteArray cookie = logIn("ada").setCookie;
    EXPECT_THAT(cookie.toStdString(),
                MatchesRegex("kinetra_login=[0-9a-f]{64}; Path=/kinetra/; HttpOnly; SameSite=Strict"));
    EXPECT_FALSE(cookie.contains(sql("SELECT cookie_hash FROM logins").first().toUtf8()));
    EXPECT_TRUE(sql("SELECT password_hash FROM accounts").first().startsWith("$argon2id$v=19$m=19456,t=2,"));
}

TEST_F(Accounts, ALoginLastsUntilTenNewerOnesPushItOut)
{
    const Client first = join("ada");
    const Client other = join("bob");
    pass(24h * 3650);
    for (int count = 0; count < 9; ++count)
        logIn("ada");
    EXPECT_EQ(publishLevel(first, 2), 200);
    logIn("ada");
    EXPECT_EQ(publishLevel(first, 3), 401);
    EXPECT_EQ(publishLevel(other, 3), 200);
}

TEST_F(Accounts, GuessingIsSlowedWithoutLockingTheOwnerOut)
{
    signUp("ada");
    const Client guesser{.address = "127.0.0.2"};
    for (int count = 0; count < 5; ++count)
        EXPECT_EQ(logIn("ADA", "guess", guesser).status, 401);
    restart();
    EXPECT_EQ(logIn("ada", "secret", guesser).status, 429);
    EXPECT_EQ(logIn("ada").status, 200);
    pass(5min);
    EXPECT_EQ(logIn("ada", "secret", guesser).status, 200);
}

TEST_F(Accounts, GuessingFromManyAddressesIsSlowedWithoutLockingTheOwnerOut)
{
    signUp("ada");
    for (int count = 1; count <= 50; ++count)
        ASSERT_EQ(logIn("ada", "guess", {.address = QString("127.0.1.%1").arg(count)}).status, 401);
    EXPECT_EQ(logIn("ada", "guess", {.address = "127.0.1.1"}).status, 429);
    EXPECT_EQ(logIn("ada", "secret", {.address = "127.0.1.2"}).status, 429);
    EXPECT_EQ(logIn("ada").status, 200);
    // An address new to the name has one guess, and is then held to the name's limit.
    EXPECT_EQ(logIn("ada", "guess", {.address = "127.0.2.1"}).status, 401);
    EXPECT_EQ(logIn("ada", "secret", {.address = "127.0.2.1"}).status, 429);
}

TEST_F(Accounts, ACrowdOfAddressesMeetsALimitOfTheName)
{
    // A name that nobody has takes no hashing, so the crowd is quick.
    for (int count = 0; count < 500; ++count) {
        const Client guesser{.address = QString("127.0.%1.%2").arg(3 + count / 250).arg(1 + count % 250)};
        ASSERT_EQ(logIn("nobody", "guess", guesser).status, 401) << count;
    }
    EXPECT_EQ(logIn("nobody", "guess", {.address = "127.0.9.1"}).status, 429);
}

TEST_F(Accounts, ABurstOfWrongGuessesIsHeldToTheLimitOfASequence)
{
    signUp("ada");
    std::list<QTcpSocket> burst(30);
    for (QTcpSocket& socket : burst)
        ASSERT_TRUE(begin(socket, {.address = "127.0.0.2"}, "POST", "login-datacode.php",
                          "{'username':'ada','password':'guess'}"));
    std::map<int, int> statuses;
    for (QTcpSocket& socket : burst)
        ++statuses[readAnswer(socket).status];
    EXPECT_EQ(statuses, (std::map<int, int>{{401, 5}, {429, 25}}));

    EXPECT_EQ(logIn("ada").status, 200);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM wrong_logins"), QStringList{"5"}) << "A right password is no guess.";
}

TEST_F(Accounts, ARightLoginThatIsTurnedAwayAsTooManyCountsNoGuess)
{
    for (int count = 0; count < 5; ++count)
        signUp(QString("ada%1").arg(count));
    // More than one address may have waiting for a password worker.
    std::list<QTcpSocket> burst(25);
    int count = 0;
    for (QTcpSocket& socket : burst)
        ASSERT_TRUE(begin(socket, {.address = "127.0.0.2"}, "POST", "login-datacode.php",
                          QString("{'username':'ada%1','password':'secret'}").arg(count++ % 5)));
    std::map<int, int> statuses;
    for (QTcpSocket& socket : burst)
        ++statuses[readAnswer(socket).status];
    ASSERT_GT(statuses[503], 0);
    EXPECT_EQ(statuses[200] + statuses[503], 25);

    // The guesses are taken back after the replies.
    QStringList guesses;
    for (int attempt = 0; attempt < 100 && guesses != QStringList{"0"}; ++attempt) {
        std::this_thread::sleep_for(20ms);
        guesses = sql("SELECT COUNT(*) FROM wrong_logins");
    }
    EXPECT_EQ(guesses, QStringList{"0"});
}

TEST_F(Accounts, RightLoginsFromOneAddressAreLimitedToo)
{
    signUp("ada");
    const Client crowded{.address = "127.0.0.2"};
    for (int count = 0; count < 50; ++count)
        ASSERT_EQ(logIn("ada", "secret", crowded).status, 200) << count;
    EXPECT_EQ(logIn("ada", "secret", crowded).status, 429);
    EXPECT_EQ(logIn("ada").status, 200);
    pass(5min);
    EXPECT_EQ(logIn("ada", "secret", crowded).status, 200);
}

TEST_F(Accounts, AnotherAccountsPasswordGivenForADeletionCountsAsAGuess)
{
    signUp("bob");
    const Client ada = join("ada", false, {.address = "127.0.0.2"});
    for (int count = 0; count < 5; ++count)
        ASSERT_EQ(deleteAccount(ada, "bob"), 403) << count;
    EXPECT_EQ(deleteAccount(ada, "bob"), 429) << "Right passwords were weighed without a limit.";
    EXPECT_EQ(deleteAccount(ada, "ada"), 200);
}

TEST_F(Accounts, GuessingAcrossNamesIsSlowedToo)
{
    signUp("ada");
    const Client guesser{.address = "127.0.0.2"};
    for (int count = 0; count < 25; ++count)
        ASSERT_EQ(logIn(QString::number(count), "guess", guesser).status, 401);
    EXPECT_EQ(logIn("ada", "guess", guesser).status, 429);
    EXPECT_EQ(logIn("ada").status, 200);
}

TEST_F(Accounts, AFloodOfSignUpsFromOneAddressKeepsNobodyElseOut)
{
    signUp("ada");
    std::list<QTcpSocket> flood(300);
    for (QTcpSocket& socket : flood)
        connect(socket, {.address = "127.0.0.2"});
    for (QTcpSocket& socket : flood) {
        socket.write(
            request(guest, "POST", "users.php", "{'username':'x','password':'x','anonymous':false}"));
        socket.flush();
    }
    EXPECT_EQ(logIn("ada").status, 200);

    QList<int> statuses;
    for (QTcpSocket& socket : flood)
        statuses << readAnswer(socket).status;
    // The sender was turned away as busy, and so nobody else was.
    EXPECT_TRUE(statuses.contains(503));
}

TEST_F(Accounts, AnAnonymousProfileIsNamedOnlyToItsOwnerAndFriends)
{
    const Client ada = join("ada", true);
    const Client bob = join("bob");
    const Client eve = join("eve");
    befriend(ada, bob);
    askFriendship(eve, ada.id);
    const std::pair<Client, const char*> views[] = {
        {ada, "ada"}, {bob, "ada"}, {eve, "Anonymous"}, {guest, "Anonymous"}};
    for (const auto& [viewer, name] : views)
        EXPECT_EQ(get(viewer, "getuser.php?id=1").body,
                  json(QString("{'ID':'1','Username':'%1','Level':'1'}").arg(name)));
}

TEST_F(Accounts, AnUploadWithoutAnIdGoesToTheCookiesAccount)
{
    const Client ada = join("ada");
    EXPECT_EQ(publishLevel({.cookie = ada.cookie}, 7), 200);
    EXPECT_EQ(publishLevel(guest, 9), 401);
    EXPECT_EQ(sql("SELECT level || ' ' || gems FROM accounts"), QStringList{"7 40"});
}

TEST_F(Accounts, DeletionChecksThePasswordAndLeavesNothingBehind)
{
    const Client bob = join("bob");
    const Client ada = join("ada");
    befriend(ada, bob);
    const QString score = "{'event_id':%1,'current_user_id':2,'rating':5,'kills':1}";
    ASSERT_EQ(send(ada, "POST", "event_logs.php", score.arg(get(ada, "event.php").column("ID"))).status, 200);

    EXPECT_EQ(deleteAccount(ada, "ada", "guess"), 401);
    EXPECT_EQ(deleteAccount(ada, "bob"), 403);
    EXPECT_EQ(deleteAccount(ada, "ada"), 200);

    EXPECT_EQ(publishLevel(ada, 2), 401);
    for (const QString table :
         {"friendships", "event_scores", "wrong_logins WHERE name_key = 'ada'", "logins WHERE account = 2"})
        EXPECT_EQ(sql("SELECT COUNT(*) FROM " + table), QStringList{"0"}) << table.toStdString();
    EXPECT_EQ(join("ada").id, "3") << "The name is free again, but an id is never reused.";
}

} // namespace
} // namespace kinetra::server
