#pragma once

#include "app/Game.h"
#include "journey/FaultyWeb.h"
#include "journey/Headless.h"
#include "journey/Screen.h"
#include "platform/Settings.h"
#include "platform/fake/Fakes.h"
#include "platform/fake/FullDisk.h"
#include "record/LevelData.h"
#include "server/Server.h"

#include <QTemporaryDir>

namespace kinetra::journey {

/// A place to play the real game in: a turned clock, a server, and a fresh data folder for each player.
class World {
public:
    World();
    Q_DISABLE_COPY_MOVE(World)
    ~World();

    TurnedClock clock;
    SeededRandom random{1};
    RecordingSpeaker speaker;
    FakeDevice device;
    RecordingNotifications notifications;
    FaultyWeb::Faults faults;
    std::optional<FullDisk> fullDisk;
    /// These two count from the next launch.
    SettingValues settings;
    QSize windowSize{400, 860};
    /// Where the game's requests go, if not straight to the server: a relay's address. Also from the next
    /// launch.
    QUrl serverRoute;

    /// Closes the game and moves to that player's device.
    void switchPlayer(const QString& name);
    QString dataDir() const;

    void startServer();
    /// Starts the server speaking HTTPS, with a certificate that nobody vouches for.
    void startUntrustedServer();
    void stopServer();
    const server::Options& serverOptions() const { return m_serverOptions; }

    void launch(int scene);
    /// Closes the game as its window's button would, if it is running.
    void quit();
    bool isRunning() const { return m_session != nullptr; }

    /// These fail unless the game is running.
    Game& game();
    Screen screen() { return Screen(game().window()); }
    LevelData& record();

    /// Lets time pass on every clock. Requests take no time: each is answered before the next frame.
    void pass(GameTime span);

private:
    struct Session;

    void settle();
    void openServer();

    QTemporaryDir m_folder;
    QString m_player = "player";
    TurnedAnimations m_animations;
    server::Options m_serverOptions;
    std::unique_ptr<server::Server> m_server;
    std::unique_ptr<Session> m_session;
};

} // namespace kinetra::journey
