/*
 * Two trials that let the monkey play the whole game against a running server. One presses at
 * random while players, clock, server and focus change around it, and now and then a request seems
 * to time out. The other spoils the server's replies and visits the scenes that ask for them. Both
 * hook into `world.faults.tamper`, which sees each reply before the game does, and switch the
 * hook's faults off while a new player is set up, since the set-up must succeed. A tally keeps
 * what was reached, to be compared with a list of aims at the end.
 */
#include "app/SceneTable.h"
#include "journey/Steps.h"
#include "shell/SceneLoader.h"
#include "soak/Company.h"
#include "soak/Monkey.h"
#include "soak/Mutation.h"
#include "soak/Tally.h"
#include "soak/Trials.h"

#include <QDir>
#include <QScopedValueRollback>

namespace kinetra::soak {
namespace {

using journey::playStep;

constexpr auto becomeRich = "include " KINETRA_STEPS_DIR "/rich-hero.steps";

// Starts the game afresh as one of three players: ada and bob come up in two of five cases each,
// the newcomer in one. The newcomer's folder is removed only sometimes, so that both a first start
// and a return are played.
void restart(journey::World& world, Random& random)
{
    world.switchPlayer(anyOf(std::array{"ada", "ada", "bob", "bob", "newcomer"}, random));
    if (world.dataDir().endsWith("newcomer")) {
        if (oneIn(3, random))
            QDir(world.dataDir()).removeRecursively();
        // Without the server a newcomer gets in as a guest, which random typing seldom manages otherwise.
        world.stopServer();
    } else {
        world.startServer();
        if (oneIn(2, random))
            playStep(world, becomeRich);
    }
    world.launch(oneIn(2, random) ? SceneId::LoginScene : SceneId::HomeScene);
}

enum class Arrival { Friends, Event, NewGame };

/// A new player goes straight to the friends, the event or a new game, since the old ones soon have little
/// left there and random presses seldom find the way to a new game.
void goOnline(journey::World& world, Monkey& monkey, const QString& name, Arrival arrival)
{
    // This leaves the game closed and the server running, so each arrival below has to start the
    // game itself.
    settleInCompany(world, name);
    monkey.loseTrack();
    switch (arrival) {
    case Arrival::Friends: world.launch(SceneId::FriendsScene); break;
    case Arrival::Event:
        for (const char* step : {"start 12", "tap OpenDetails(Event)", "tap EnterDungeon", "scene 25"})
            playStep(world, step);
        break;
    case Arrival::NewGame:
        for (const char* step : {"start 23", "tap NewData", "tap ConfirmButton", "scene 10"})
            playStep(world, step);
        break;
    }
    // Must follow `loseTrack`, which ends any lingering.
    monkey.linger(200);
}

// Needs a running game, for the focus and the passing time. The server is started in two cases of
// six and stopped in one, so that it is up more often than down.
void disturb(journey::World& world, Random& random)
{
    // In hours. The clock may also go back by 30 hours, or ahead by 1680, which is 70 days.
    constexpr std::array<qint64, 8> hours{1, 3, 9, 24, 24, 60, -30, 1680};
    switch (random.between(0, 5)) {
    case 0: return world.clock.set(world.clock.now().addSecs(anyOf(hours, random) * 3600));
    case 1: world.game().director().loseFocus(); return world.game().director().gainFocus();
    case 2: return world.stopServer();
    case 3: return world.pass(70s);
    default: return world.startServer();
    }
}

/// Runs the trial, and adds to a failure how it came about.
void explainingFailure(journey::World& world, const Monkey& monkey, const std::function<void()>& trial)
{
    // Only a journey's failure is caught, and any other exception passes through as it is. The
    // screen can be described only while the game runs.
    try {
        trial();
    } catch (const journey::Failure& failure) {
        throw journey::Failure(QString(failure.what()) + "\nAfter: " + monkey.trail().join(' ') + '\n' +
                               (world.isRunning() ? describeScreen(world) : QString()));
    }
}

} // namespace

void pressAtRandom(int count, Random& random)
{
    journey::World world;
    // Both accounts are made before the hook is set, so that no fault can hit their set-up.
    for (const char* name : {"ada", "bob"})
        settleInCompany(world, name);

    Tally reached;
    bool isSettling = false;
    // A good reply is counted before it may be turned into a timeout, since the server has done
    // its work by then. To the game, such a request looks as if it had failed.
    world.faults.tamper = [&](const QByteArray& line, WebReply& reply) {
        if (reply.ok())
            reached.count(line);
        if (!isSettling && oneIn(30, random))
            reply = {.outcome = WebReply::Outcome::TimedOut, .error = "Request timeout"};
    };

    constexpr int pressesPerNewPlayer = 900;
    Monkey monkey(world, random);
    explainingFailure(world, monkey, [&] {
        for (int pressed = 1; pressed <= count; ++pressed) {
            // Press 900 brings player1, who goes to the friends, as does player2. Player3 starts a
            // new game, player4 goes to the event, and then the round begins again.
            if (pressed % pressesPerNewPlayer == 0) {
                // Goes back to false at the end of this branch, even if the set-up throws.
                const QScopedValueRollback settling(isSettling, true);
                const int number = pressed / pressesPerNewPlayer;
                constexpr std::array arrivals{Arrival::Event, Arrival::Friends, Arrival::Friends,
                                              Arrival::NewGame};
                // A new player comes even while the monkey lingers, whereas the random restarts
                // and disturbances below wait until it has finished.
                goOnline(world, monkey, QString("player%1").arg(number), arrivals[number % arrivals.size()]);
            } else if (!world.isRunning() || (!monkey.isLingering() && oneIn(400, random))) {
                // A press may have closed the game, so this is checked before `disturb`, which
                // needs it running.
                restart(world, random);
                monkey.loseTrack();
            } else if (!monkey.isLingering() && oneIn(50, random)) {
                disturb(world, random);
            }
            monkey.press();
        }
    });

    QStringList aims{"PATCH friendreqs.php",       "POST challengereqs.php",   "PATCH challengereqs.php",
                     "PATCH challenge_update.php", "PATCH challenge_reqs.php", "POST event_logs.php"};
    for (const SceneEntry& entry : sceneTable()) {
        aims << sceneAim(entry.number);
        if (monkey.scenesReached().contains(entry.number))
            reached.count(aims.last());
    }
    // 10,000 presses bring eleven new players, so that each kind of arrival has come at least
    // twice.
    reached.close(count >= 10'000, aims);
}

void mutateReplies(int count, Random& random)
{
    journey::World world;
    Tally reached;
    int mutated = 0;
    bool isSettling = false;
    // Only replies that were really changed count, both for the tally and for the end of the
    // trial. About half are left alone, so that the game also gets far enough to ask for more.
    world.faults.tamper = [&](const QByteArray& line, WebReply& reply) {
        // An empty list leaves nothing to mutate but its brackets.
        if (isSettling || !reply.ok() || reply.body == "[]" || reply.body == "{}" || oneIn(2, random))
            return;
        reply.body = mutateJson(reply.body, 3, random);
        reached.count(line);
        ++mutated;
    };

    // The scenes listed twice are visited twice as often.
    constexpr std::array talkers{SceneId::FriendsScene,     SceneId::FriendsScene, SceneId::DungeonMapScene,
                                 SceneId::LeaderboardScene, SceneId::ShopScene,    SceneId::DungeonMapScene,
                                 SceneId::HomeScene,        SceneId::StartScene,   SceneId::LoginScene};
    constexpr int visitsPerPlayer = 25;
    Monkey monkey(world, random);
    explainingFailure(world, monkey, [&] {
        // Runs until enough replies have been mutated, however many visits that takes. The last
        // visit is finished, so there may be a few more than `count`.
        for (int visit = 0; mutated < count; ++visit) {
            if (visit % visitsPerPlayer == 0) {
                // The first start on the home screen still belongs to the set-up and gets sound
                // replies. The names follow the visits: player0, player25, player50.
                const QScopedValueRollback settling(isSettling, true);
                settleInCompany(world, QString("player%1").arg(visit));
                world.launch(SceneId::HomeScene);
            }
            // Otherwise neither the login nor the shop would ask again.
            world.record().LoggedIn = false;
            world.record().LastDayShopUpdated.clear();
            world.game().director().scene().find<SceneLoader>()->Sceneloader(anyOf(talkers, random));
            world.pass(500ms);
            // The scene was changed without a press, so the monkey's idea of where it is no longer
            // holds.
            monkey.loseTrack();
            // Among the map's many controls the monkey would seldom find this one.
            if (const auto board = world.screen().reach("OpenEventLeaderboard"); board && oneIn(2, random))
                world.screen().press(**board);
            // The start screen is only looked at, since a press there could sign the player out for good.
            for (int left = random.between(0, 12); left > 0; --left) {
                // Asked before each press, because the one before may have led to the start
                // screen.
                if (world.game().director().sceneNumber() != SceneId::StartScene)
                    monkey.press();
            }
        }
    });

    reached.close(count >= 2000,
                  {"POST login-datacode.php", "GET getuser.php", "GET new_version.php", "GET friends.php",
                   "GET friendreqs.php", "GET challengereqs.php", "GET challenge_reqs.php",
                   "GET challenge_ended.php", "GET test/leaderboard.php", "GET friends_leaderboard.php",
                   "GET event.php", "GET event_logs.php", "GET item-shop.php"});
}

} // namespace kinetra::soak
