/*
 * Runs the real game against a server of its own, on a clock that moves only when told to.
 * launch() builds a Session, which holds what lives from launch to quit, and pass() drives it
 * frame by frame. settle() works off events and requests and needs a session, so pass(), launch()
 * and quit() call it only while there is one. The data folder, the server's port and the clock
 * outlast each session.
 */
#include "journey/World.h"

#include "app/OwnServer.h"
#include "journey/Failure.h"
#include "platform/desktop/HttpClient.h"
#include "platform/desktop/PreferencesFile.h"
#include "platform/desktop/SecretsFile.h"
#include "shell/SaveData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQuickWindow>
#include <QRandomGenerator>

namespace kinetra::journey {

/// One run of the game, from launch to quit.
struct World::Session {
    Session(World& world, Settings chosen, int scene)
        : settings(std::move(chosen)),
          web(http, world.faults), platform{settings,      world.clock,  world.random,
                                            web,           preferences,  secrets,
                                            world.speaker, world.device, world.notifications,
                                            adverts},
          game(platform, adverts, scene)
    {
    }

    // The order matters: members are built from ones above them, so the settings come first. The
    // game comes last and is therefore destroyed first, while all that it uses still exists.
    Settings settings;
    PreferencesFile preferences{settings.dataDir};
    SecretsFile secrets{settings.dataDir};
    HttpClient http{{settings.server, "own"}, secrets};
    FaultyWeb web;
    HouseAdverts adverts;
    Platform platform;
    Game game;
};

namespace {

/// The lowest port that the system may give an outgoing connection.
int lowestPortOfOutgoingConnections()
{
    // The file holds two numbers, such as 32768 and 60999, parted by a tab that simplified() turns
    // into a space. If it cannot be read, 32768 is assumed.
    QFile range("/proc/sys/net/ipv4/ip_local_port_range");
    const QList<QByteArray> bounds =
        range.open(QFile::ReadOnly) ? range.readAll().simplified().split(' ') : QList<QByteArray>();
    bool known = false;
    const int lowest = bounds.isEmpty() ? 0 : bounds.first().toInt(&known);
    return known ? lowest : 32768;
}

} // namespace

World::World() : m_serverOptions(ownServerOptions(m_folder.path()))
{
    m_serverOptions.now = [this] { return clock.now().toUTC(); };
    // The server keeps its port across a stop and a start, so the port lies below those of outgoing
    // connections, none of which can take it while the server is down, however busy the machine.
    constexpr int lowestPort = 10'000;
    // A bound of 32768 gives 22768 ports, 10000 to 32767. The minimum of 1 leaves port 10000 to
    // try if the bound is 10000 or less.
    const int ports = std::max(lowestPortOfOutgoingConnections() - lowestPort, 1);
    for (int tried = 1; !m_server; ++tried) {
        m_serverOptions.port = static_cast<quint16>(lowestPort + QRandomGenerator::global()->bounded(ports));
        auto started = server::Server::start(m_serverOptions);
        if (started)
            m_server = std::move(*started);
        else if (tried == 20)
            throw Failure("the server did not start: " + started.error().message);
    }
}

// Defined here because Session is a complete type only in this file.
World::~World() = default;

void World::switchPlayer(const QString& name)
{
    quit();
    m_player = name;
}

QString World::dataDir() const
{
    const QString path = m_folder.filePath("players/" + m_player);
    QDir().mkpath(path);
    return path;
}

void World::startServer()
{
    if (m_server)
        return;
    // Cleared only when the server is really about to start, because launch() reads tlsKey to
    // choose between http and https.
    m_serverOptions.tlsCertificate.clear();
    m_serverOptions.tlsKey.clear();
    openServer();
}

void World::startUntrustedServer()
{
    stopServer();
    m_serverOptions.tlsCertificate = m_folder.filePath("certificate.pem");
    m_serverOptions.tlsKey = m_folder.filePath("key.pem");
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=127.0.0.1",
                              "-keyout", m_serverOptions.tlsKey, "-out", m_serverOptions.tlsCertificate});
    if (!openssl.waitForFinished() || openssl.exitCode() != 0)
        throw Failure("openssl could not make a certificate: " + QString(openssl.readAllStandardError()));
    openServer();
}

void World::openServer()
{
    auto started = server::Server::start(m_serverOptions);
    if (!started)
        throw Failure("the server did not start: " + started.error().message);
    m_server = std::move(*started);
}

void World::stopServer()
{
    m_server.reset();
    QCoreApplication::processEvents();
}

void World::launch(int scene)
{
    quit();
    // A copy, so that the values set below override the journey's settings for this launch without
    // changing them.
    SettingValues values = settings;
    values["KINETRA_DATA_DIR"] = dataDir();
    const char* scheme = m_serverOptions.tlsKey.isEmpty() ? "http" : "https";
    values["KINETRA_SERVER"] = serverRoute.isEmpty()
                                   ? QString("%1://127.0.0.1:%2").arg(scheme).arg(m_serverOptions.port)
                                   : serverRoute.toString();
    values["KINETRA_API_TOKEN"] = m_serverOptions.apiToken;
    const auto chosen = makeSettings(values);
    if (!chosen)
        throw Failure(chosen.error());

    m_session = std::make_unique<Session>(*this, *chosen, scene);
    game().window().resize(windowSize);
    game().window().requestActivate();
    settle();
}

void World::quit()
{
    if (!m_session)
        return;
    game().director().quit();
    // Finishes the events and requests that quitting sets off while the session is still there to
    // handle them.
    settle();
    m_session.reset();
}

Game& World::game()
{
    if (!m_session)
        throw Failure("the game is not running");
    return m_session->game;
}

LevelData& World::record()
{
    return game().director().scene().find<SaveData>()->Data;
}

void World::pass(GameTime span)
{
    if (!m_session)
        return clock.advance(span);

    // pass(12s) takes 20 strides of 100 ms down to 10 s, then 500 frames of 20 ms; pass(50ms)
    // takes 20, 20 and 10 ms.
    while (span > 0ms) {
        // Long waits take long strides, and end in ordinary frames.
        const GameTime step = std::min(span, span > 10min ? 1000ms : span > 10s ? 100ms : 20ms);
        span -= step;
        // Requests from the last frame are answered before the clock moves, and the clock moves
        // before the game, so that the frame sees the new time.
        settle();
        clock.advance(step);
        game().advance(step);
        m_animations.turn(step);
    }
    settle();
}

void World::settle()
{
    QCoreApplication::processEvents();
    // processEvents() leaves deferred deletions alone when no event loop is running, so they are
    // sent here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_session->http.drain(20s);
}

} // namespace kinetra::journey
