#include "app/SceneTable.h"
#include "journey/Steps.h"
#include "save/SceneLoader.h"
#include "soak/Monkey.h"
#include "soak/Mutation.h"
#include "soak/Trials.h"

#include <QDir>

namespace kinetra::soak {
namespace {

using journey::playStep;

constexpr auto becomeRich = "include " KINETRA_STEPS_DIR "/rich-hero.steps";

/// Ada and Bob have accounts on the one server, and rich heroes.
void settlePlayers(journey::World& world)
{
    for (const QString name : {"ada", "bob"}) {
        for (const QString& step : QStringList{
                 "player " + name, "start", "tap OpenCreateAccount", "type Username " + name,
                 "type Password1 " + name, "type Password2 " + name, "tap CreateAccountButton",
                 "tap OpenLogin", "tap LoginButtonPressed", "tap LoadData", "scene 7", "quit", becomeRich})
            playStep(world, step);
    }
}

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

void disturb(journey::World& world, Random& random)
{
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
    settlePlayers(world);
    world.faults.tamper = [&random](WebReply& reply) {
        if (oneIn(30, random))
            reply = {.outcome = WebReply::Outcome::TimedOut, .error = "Request timeout"};
    };

    Monkey monkey(world, random);
    explainingFailure(world, monkey, [&] {
        for (int pressed = 0; pressed < count; ++pressed) {
            if (!world.isRunning() || oneIn(400, random)) {
                restart(world, random);
                monkey.loseTrack();
            } else if (oneIn(50, random)) {
                disturb(world, random);
            }
            monkey.press();
        }
    });

    constexpr int enoughForEveryScene = 10'000;
    for (const SceneEntry& entry : sceneTable()) {
        journey::require(count < enoughForEveryScene || monkey.scenesReached().contains(entry.number),
                         QString("no press led to scene %1").arg(entry.number));
    }
}

void mutateReplies(int count, Random& random)
{
    journey::World world;
    settlePlayers(world);
    int mutated = 0;
    world.faults.tamper = [&](WebReply& reply) {
        if (reply.ok() && !oneIn(3, random)) {
            reply.body = mutateJson(reply.body, 3, random);
            ++mutated;
        }
    };

    constexpr std::array talkers{SceneId::FriendsScene,     SceneId::FriendsScene, SceneId::FriendsScene,
                                 SceneId::LeaderboardScene, SceneId::ShopScene,    SceneId::DungeonMapScene,
                                 SceneId::HomeScene,        SceneId::StartScene,   SceneId::LoginScene};
    Monkey monkey(world, random);
    explainingFailure(world, monkey, [&] {
        while (mutated < count) {
            if (!world.isRunning() || oneIn(30, random)) {
                world.switchPlayer(oneIn(2, random) ? "ada" : "bob");
                playStep(world, becomeRich);
                playStep(world, R"(record {"LoggedIn": false, "LastDayShopUpdated": ""})");
                playStep(world, world.dataDir().endsWith("ada") ? R"(record {"playerID": "1"})"
                                                                : R"(record {"playerID": "2"})");
                world.launch(SceneId::HomeScene);
            }
            world.game().director().scene().find<SceneLoader>()->Sceneloader(anyOf(talkers, random));
            world.pass(500ms);
            monkey.loseTrack();
            // The start screen is only looked at, since a press there could sign the player out for good.
            for (int left = random.between(0, 8); left > 0; --left) {
                if (world.game().director().sceneNumber() != SceneId::StartScene)
                    monkey.press();
            }
        }
    });
}

} // namespace kinetra::soak
