#include "app/OwnServer.h"
#include "app/SceneTable.h"
#include "core/Numbers.h"
#include "journey/Failure.h"
#include "journey/Headless.h"
#include "platform/desktop/HttpClient.h"
#include "platform/fake/Fakes.h"
#include "relay/Relay.h"
#include "server/Server.h"
#include "shell/AccountAPI.h"
#include "shell/DataHandler.h"
#include "shell/LoginKeeper.h"
#include "soak/Mutation.h"
#include "soak/Trials.h"
#include "social/FreindsManager.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace kinetra::soak {
namespace {

using journey::require;

constexpr int firstCoins = 1'000'000;
// How long the relay may hold a request back. The notes' margin counts from the note, and before it came here
// a request may have waited for a refusal and a new login, each as long as the game waits.
constexpr auto latestArrival =
    longestDelivery - std::chrono::duration_cast<std::chrono::seconds>(2 * HttpClient::gamesTimeLimit);

/// Preferences whose game can be killed just before or just after any write, and so between any two of its
/// writes to them and to the save file.
struct MortalStore final : KeyValueStore {
    QString get(const QString& key) override { return values.value(key); }

    bool set(const QString& key, const QString& value) override
    {
        mayDie();
        values[key] = value;
        mayDie();
        return true;
    }

    QHash<QString, QString> values;
    std::function<void()> mayDie = [] {};
};

/// What outlasts a run of the game.
struct Racer {
    QString name;
    int account = 0;
    QTemporaryDir folder;
    MortalStore preferences;
    MemoryStore secrets;

    SaveFile file() const { return SaveFile(folder.path()); }
};

/// One run of the real scenes and the real web client, without a screen.
struct RacerRun {
    RacerRun(Racer& racer, const Platform& shared, const HttpClient::Server& server)
        : settings{.dataDir = racer.folder.path(), .apiToken = shared.settings.apiToken},
          http(server, racer.secrets),
          login({settings, shared.clock, shared.random, http, racer.preferences, racer.secrets,
                 shared.speaker, shared.device, shared.notifications, shared.adverts})
    {
    }

    template <class Controller>
    Controller& enter(SceneId::Number number)
    {
        static const SceneTable scenes = sceneTable();
        auto next = std::make_unique<Scene>(login.platform());
        if (scene) {
            scene->stop();
            next->follow(*scene);
        }
        scene = std::move(next);
        std::ranges::find(scenes, number, &SceneEntry::number)->wire(*scene);
        scene->start();
        return *scene->find<Controller>();
    }

    Settings settings;
    HttpClient http;
    LoginKeeper login;
    std::unique_ptr<Scene> scene;
};

class WagerTrial {
public:
    explicit WagerTrial(Random& random);

    void playRound();
    /// Ends and claims every race. No coin may then be missing from the two purses, or have been added.
    void finish();

private:
    /// Thrown out of whatever the player is doing when the game ends under them.
    struct Ended {};

    Relay::Fate fateOf(const QByteArray& request);
    void signUp(Racer& racer);
    void launch(Racer& racer, bool calm);
    void end();
    void frame(GameTime span);
    void pass(GameTime span);
    void waitWhileBusy();
    void sit(Racer& racer);
    void act(Racer& racer);
    void race(Racer& racer, int challenge);
    void calmVisit(Racer& racer);
    void checkReps();
    QList<int> ask(const QString& sql) const;
    int coinsByTheServer(const Racer& racer) const;
    Racer& rivalOf(const Racer& racer) { return m_racers[racer.account == 1 ? 1 : 0]; }

    Random& m_random;
    /// How many requests and frames there are depends on timing, so their dice are thrown anew for each run.
    SeededRandom m_luck{1};
    FakePlatform m_machine{m_luck};
    QTemporaryDir m_folder;
    std::unique_ptr<server::Server> m_server;
    QSqlDatabase m_database;
    std::optional<Relay> m_relay;
    std::array<Racer, 2> m_racers;
    std::unique_ptr<RacerRun> m_run;
    FreindsManager* m_screen = nullptr;

    bool m_calm = true;
    /// The client gives up so soon that the relay can afford to stay silent.
    bool m_hasty = false;
    /// Puts the files back as they were at the moment of the kill.
    std::function<void()> m_killed;
    /// When the late requests reach the server at last.
    std::optional<QDateTime> m_lateUntil;
    /// The repetitions tapped, by race and account.
    QMap<std::pair<int, int>, int> m_tapped;
    int m_faults = 0;
    int m_kills = 0;
};

int anyListed(const Rows& rows, Random& random, const char* flag = nullptr)
{
    const auto valueOf = [&](int row, const char* role) {
        return rows.data(rows.index(row), rows.roleNames().key(role));
    };
    QList<int> challenges;
    for (int row = 0; row < rows.count(); ++row) {
        if (!flag || valueOf(row, flag).toBool())
            challenges << valueOf(row, "challenge").toInt();
    }
    return challenges.isEmpty() ? 0 : anyOf(challenges, random);
}

WagerTrial::WagerTrial(Random& random) : m_random(random)
{
    server::Options options = ownServerOptions(m_folder.path());
    options.now = [this] { return m_machine.clock.now().toUTC(); };
    auto started = server::Server::start(options);
    require(bool(started), "the server did not start");
    m_server = std::move(*started);
    m_machine.settings.apiToken = options.apiToken;
    m_database = QSqlDatabase::addDatabase("QSQLITE", "wagers");
    m_database.setDatabaseName(options.database);
    require(m_database.open(), "the server's database did not open");
    m_relay.emplace(m_server->port());
    m_relay->decide = [this](const QByteArray& request) { return fateOf(request); };

    for (const int account : {1, 2}) {
        Racer& racer = m_racers[account - 1];
        racer.name = account == 1 ? "Ada" : "Bob";
        racer.account = account;
        signUp(racer);
    }
    ask("INSERT INTO friendships (requester, addressee, requested_at, accepted) VALUES (1, 2, 0, 1)");
}

Relay::Fate WagerTrial::fateOf(const QByteArray& request)
{
    using enum Relay::Delivery;
    using enum Relay::Answer;
    if (m_killed)
        return {Never, Reset};
    if (m_calm || !oneIn(request.startsWith("GET") ? 8 : 2, m_luck))
        return {};

    ++m_faults;
    if (oneIn(8, m_luck))
        return {Never, Status, anyOf(std::array{301, 401, 503}, m_luck)};
    const Relay::Fate fate{anyOf(std::array{AtOnce, Late, Never}, m_luck),
                           anyOf(std::array{Status, Close, Reset, m_hasty ? Silence : Status}, m_luck),
                           anyOf(std::array{502, 504}, m_luck)};
    if (fate.delivery == Late && !m_lateUntil)
        // Within the notes' margin, beyond which a request that takes effect has been settled as lost.
        m_lateUntil = m_machine.clock.now().addSecs(m_luck.between(1, int(latestArrival.count())));
    return fate;
}

void WagerTrial::signUp(Racer& racer)
{
    LevelData hero;
    hero.Money = firstCoins;
    require(bool(racer.file().save(hero, m_machine.clock.now())), "the hero was not saved");

    m_run = std::make_unique<RacerRun>(racer, m_machine.platform,
                                       HttpClient::Server{m_relay->address(), "relay"});
    auto& account = m_run->enter<AccountAPI>(SceneId::LoginScene);
    account.CreateAccountButton(racer.name, "secret", "secret", true);
    pass(1s);
    account.LoginButtonPressed(racer.name, "secret");
    pass(3s);
    m_run->enter<DataHandler>(SceneId::StartScene).LoadData();
    end();
}

void WagerTrial::launch(Racer& racer, bool calm)
{
    m_calm = calm;
    m_luck.reseed(m_random.between(1, intMax));
    m_hasty = !calm && oneIn(8, m_luck);
    m_run = std::make_unique<RacerRun>(
        racer, m_machine.platform,
        HttpClient::Server{m_relay->address(), "relay", m_hasty ? 100ms : HttpClient::gamesTimeLimit});
    racer.preferences.mayDie = [this, &racer] {
        if (m_calm || m_killed || !oneIn(40, m_luck))
            return;
        ++m_kills;
        m_killed = [this, &racer, values = racer.preferences.values, record = racer.file().load().value()] {
            racer.preferences.values = values;
            require(bool(racer.file().save(record, m_machine.clock.now())), "the hero was not saved");
        };
    };
    m_screen = &m_run->enter<FreindsManager>(SceneId::FriendsScene);
}

void WagerTrial::end()
{
    if (!m_killed)
        m_run->scene->quit();
    // What is under way may still reach the server, but its reply comes to nobody.
    m_run->http.drain(100s);
    m_run.reset();
    m_relay->hangUp();
    if (const auto putBack = std::exchange(m_killed, {}))
        putBack();
}

void WagerTrial::frame(GameTime span)
{
    m_run->http.drain(100s);
    // A request that the client has given up on must not lie in a socket while the clock is turned.
    if (m_hasty)
        m_relay->hangUp();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (m_lateUntil && m_machine.clock.now() + span >= *m_lateUntil) {
        m_relay->deliverLate();
        m_lateUntil.reset();
    }
    m_machine.clock.advance(span);
    m_run->scene->advance(span);
    if (m_killed || (!m_calm && oneIn(150, m_luck)))
        throw Ended();
}

void WagerTrial::pass(GameTime span)
{
    for (constexpr GameTime stride = 500ms; span > 0s; span -= stride)
        frame(stride);
}

void WagerTrial::waitWhileBusy()
{
    // A few frames more let the lists come.
    for (int frames = 0, idle = 0; idle < 3; ++frames) {
        require(frames < 100, "the screen stays blocked");
        frame(20ms);
        idle = m_screen->busy ? 0 : idle + 1;
    }
}

void WagerTrial::playRound()
{
    if (oneIn(20, m_random))
        ask("DELETE FROM logins");
    for (int sittings = m_random.between(1, 3); sittings > 0; --sittings)
        sit(m_racers[m_random.between(0, 1)]);
    for (Racer& racer : m_racers)
        calmVisit(racer);
    checkReps();

    // Now and then the players stay away until their races have ended.
    if (oneIn(3, m_random))
        m_machine.clock.advance(20min);
    require(journey::takeWarnings().isEmpty(), "Qt warned");
}

void WagerTrial::sit(Racer& racer)
{
    launch(racer, false);
    try {
        waitWhileBusy();
        for (int acts = m_luck.between(1, 4); acts > 0; --acts)
            act(racer);
    } catch (const Ended&) { // NOLINT(bugprone-empty-catch)
    }
    end();
}

void WagerTrial::act(Racer& racer)
{
    FreindsManager& screen = *m_screen;
    const int received = anyListed(screen.inbox.RequestContent, m_luck);
    const int running = anyListed(screen.live.LiveContent, m_luck);
    const int won = anyListed(screen.ended.EndedContent, m_luck, "claimable");

    if (running && oneIn(2, m_luck))
        return race(racer, running);
    if (won && oneIn(2, m_luck)) {
        screen.ended.ClaimButton(won);
    } else if (received && oneIn(5, m_luck)) {
        screen.inbox.DeclineChallengeButton(received);
    } else if (received && !oneIn(4, m_luck)) {
        screen.inbox.AcceptChallengeButton(received);
    } else if (oneIn(4, m_luck)) {
        pass(anyOf(std::array{3s, 20s, 70s}, m_luck));
        screen.Redraw();
    } else {
        // Most challenges are alike, which makes them hardest to tell apart.
        screen.setUp.openFor(rivalOf(racer).account);
        screen.setUp.SelectExercise(1);
        if (oneIn(4, m_luck))
            screen.setUp.IncreaseMoney();
        screen.setUp.SendChallengeRequestButton();
    }
    waitWhileBusy();
}

void WagerTrial::race(Racer& racer, int challenge)
{
    LiveRaces& live = m_screen->live;
    live.OpenChallenge(challenge);
    waitWhileBusy();
    // The race must outlast this round's bad connection.
    const QString outlasts = "SELECT id FROM challenges WHERE id = %1 AND ends_at > %2";
    if (live.liveChallengePopUp &&
        !ask(outlasts.arg(challenge).arg(m_machine.clock.now().addSecs(600).toSecsSinceEpoch())).isEmpty()) {
        for (int taps = m_luck.between(1, 4); taps > 0 && !m_killed; --taps) {
            // A tap and the write of it are one step to the player.
            m_calm = true;
            live.AddRepsToChallenge();
            m_calm = false;
            m_tapped[{challenge, racer.account}] += 5;
            frame(20ms);
        }
    }
    live.CloseChallengeButton();
    waitWhileBusy();
}

void WagerTrial::calmVisit(Racer& racer)
{
    launch(racer, true);
    pass(m_run->scene->find<WagerBook>()->notes().isEmpty() ? 5s : longestDelivery + 15s);
    end();

    const int coins = racer.file().load().value().Money;
    const int due = coinsByTheServer(racer);
    require(coins == due,
            QString("%1 has %2 coins, where the races say %3").arg(racer.name).arg(coins).arg(due));
}

void WagerTrial::checkReps()
{
    for (const auto& [side, tapped] : m_tapped.asKeyValueRange()) {
        if (side.first < m_tapped.lastKey().first - 50)
            continue;
        const int counted =
            ask(QString("SELECT CASE requester WHEN %1 THEN requester_count ELSE addressee_count END"
                        " FROM challenges WHERE id = %2")
                    .arg(side.second)
                    .arg(side.first))
                .first();
        require(counted == tapped,
                QString("race %1 counts %2 of %3 repetitions").arg(side.first).arg(counted).arg(tapped));
    }
}

void WagerTrial::finish()
{
    const auto forAll = [this](Racer& racer, const std::function<bool()>& press) {
        launch(racer, true);
        do
            waitWhileBusy();
        while (press());
        end();
    };
    m_machine.clock.advance(1h);
    for (Racer& racer : m_racers) {
        forAll(racer, [this] {
            const int received = anyListed(m_screen->inbox.RequestContent, m_luck);
            if (received)
                m_screen->inbox.DeclineChallengeButton(received);
            return received != 0;
        });
    }
    int coins = 0;
    for (Racer& racer : m_racers) {
        forAll(racer, [this] {
            const int won = anyListed(m_screen->ended.EndedContent, m_luck, "claimable");
            if (won)
                m_screen->ended.ClaimButton(won);
            return won != 0;
        });
        coins += racer.file().load().value().Money;
    }
    require(coins == 2 * firstCoins, QString("%1 coins have been made").arg(coins - 2 * firstCoins));

    const QList<int> sums =
        ask("SELECT COUNT(*) FROM challenges UNION ALL SELECT COUNT(*) FROM challenges WHERE declined = 0"
            " UNION ALL SELECT COALESCE(SUM(requester_count + addressee_count), 0) FROM challenges");
    require(sums[2] == std::accumulate(m_tapped.begin(), m_tapped.end(), 0), "the repetitions do not add up");
    require(sums[2] > 0, "nobody got to race");
    std::printf("%d challenges, %d races and %d repetitions, through %d faults and %d kills\n", sums[0],
                sums[1], sums[2], m_faults, m_kills);
}

QList<int> WagerTrial::ask(const QString& sql) const
{
    QSqlQuery query(m_database);
    require(query.exec(sql), "the database refused: " + sql);
    QList<int> column;
    while (query.next())
        column << query.value(0).toInt();
    return column;
}

int WagerTrial::coinsByTheServer(const Racer& racer) const
{
    // A claim pays both stakes for a win, and one for a draw.
    const QString balance = "SELECT COALESCE(SUM(coins * (%1_seen * (1 + (%1_count > %2_count)) - 1)), 0)"
                            " FROM challenges WHERE %1 = %3 AND %4";
    const QString account = QString::number(racer.account);
    return firstCoins + ask(balance.arg("requester", "addressee", account, "1")).first() +
           ask(balance.arg("addressee", "requester", account, "ends_at IS NOT NULL AND declined = 0"))
               .first();
}

} // namespace

void raceOverBadConnection(int count, Random& random)
{
    WagerTrial trial(random);
    for (int round = 1; round <= count; ++round) {
        try {
            trial.playRound();
        } catch (const journey::Failure& failure) {
            throw journey::Failure(QString("In round %1, %2").arg(round).arg(failure.what()));
        }
    }
    trial.finish();
}

} // namespace kinetra::soak
