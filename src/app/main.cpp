#include "app/Game.h"
#include "app/OwnServer.h"
#include "core/Log.h"
#include "engine/Qml.h"
#include "platform/desktop/DataFolderLock.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/DisplayWatch.h"
#include "platform/desktop/Process.h"
#include "server/Server.h"
#include "shell/SaveFile.h"
#include "shell/SceneId.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTimer>

#include <cstdio>

using namespace kinetra;

namespace {

constexpr int wrongSetting = 2;
constexpr GameTime frameTime = 16ms;

int fail(int exitCode, const QString& reason)
{
    std::fprintf(stderr, "kinetra: %s\n", qUtf8Printable(reason));
    return exitCode;
}

void nameTheApplication()
{
    QGuiApplication::setApplicationName("Kinetra");
    QGuiApplication::setWindowIcon(QIcon(":/icon.svg"));
}

/// As `fail`, and where there is a display, in a window too: a game started from the desktop's menu has
/// nobody who reads its standard error.
int failInSight(int exitCode, const QString& reason, int& argc, char** argv)
{
    fail(exitCode, reason);
    if (!hasDisplay())
        return exitCode;

    // A display that cannot be reached would abort the program, so Qt falls back to drawing offscreen; and
    // a window that nobody sees would wait for ever for its button.
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    const QByteArray usual = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb" : "wayland;xcb";
    qputenv("QT_QPA_PLATFORM", (chosen.isEmpty() ? usual : chosen) + ";offscreen");
    // Qt's own account of a display that fails would only bury the line above.
    const QtMessageHandler logged =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const QGuiApplication application(argc, argv);
    qInstallMessageHandler(logged);
    if (const QString platform = QGuiApplication::platformName();
        platform == "offscreen" || platform == "minimal")
        return exitCode;
    nameTheApplication();
    QQmlEngine engine;
    engine.addImportPath("qrc:/qml");
    QQmlComponent file(&engine, QUrl("qrc:/qml/Kinetra/App/FailureWindow.qml"));
    const auto window = createFromQml(file, {{"reason", reason.left(1).toUpper() + reason.mid(1)}});
    if (window)
        QGuiApplication::exec();
    return exitCode;
}

int answerOption(const QString& option)
{
    if (option == "--version") {
        std::printf("Kinetra %s\n", qUtf8Printable(DesktopDevice().appVersion()));
    } else if (option == "--help" || option == "-h") {
        std::printf("Kinetra, a fitness role-playing game.\n\nUsage: kinetra [--help | --version]\n\n%s",
                    qUtf8Printable(describeSettings()));
    } else {
        return fail(wrongSetting, "unknown option " + option + "; see kinetra --help");
    }
    return 0;
}

/// Starts the game's own server and points the settings at it.
std::unique_ptr<server::Server> startOwnServer(Settings& settings)
{
    const server::Options options = ownServerOptions(settings.dataDir);
    auto started = server::Server::start(options);
    if (!started)
        log::error("The game's own server could not start: " + started.error().message);

    // Nothing can listen on port 0, so a failed start leads to the guest entry like any server that is down.
    settings.server = QString("http://%1:%2").arg(options.address).arg(started ? (*started)->port() : 0);
    settings.apiToken = options.apiToken;
    return started ? std::move(*started) : nullptr;
}

void play(DesktopPlatform& desktop)
{
    const Platform platform = desktop.services();
    Game game(platform, desktop.adverts, SceneId::LoginScene);
    Director& director = game.director();

    QElapsedTimer stopwatch;
    stopwatch.start();
    QTimer frames;
    frames.callOnTimeout([&, turned = 0ms]() mutable {
        const GameTime now(stopwatch.elapsed());
        game.advance(now - std::exchange(turned, now));
    });
    frames.start(frameTime);

    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &frames,
                     [&](Qt::ApplicationState state) {
                         if (state == Qt::ApplicationActive)
                             director.gainFocus();
                         else
                             director.loseFocus();
                     });
    const DisplayWatch watch([&director] { director.quit(); });
    QGuiApplication::exec();

    frames.stop();
    director.quit();
    desktop.web.drain(1s);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1)
        return answerOption(QString::fromLocal8Bit(argv[1]));

    auto settings = loadSettings();
    if (!settings)
        return failInSight(wrongSetting, settings.error(), argc, argv);

    const auto lock = DataFolderLock::acquire(settings->dataDir);
    if (lock.refusedFor(DataFolderLock::Refusal::InUse))
        return failInSight(1, "the game is already running on " + settings->dataDir, argc, argv);
    if (!lock)
        return failInSight(wrongSetting, "KINETRA_DATA_DIR: cannot write to " + settings->dataDir, argc,
                           argv);
    if (!hasDisplay())
        return fail(1, "there is no display to open a window on");
    SaveFile(settings->dataDir).removeLeftovers();

    const QGuiApplication application(argc, argv);
    nameTheApplication();
    QGuiApplication::setDesktopFileName("kinetra");
    quitOnSignals();

    const bool shared = !settings->server.isEmpty();
    const auto ownServer = shared ? nullptr : startOwnServer(*settings);
    DesktopPlatform desktop(*settings, {settings->server, shared ? settings->server.toString() : "own"});
    play(desktop);
}
