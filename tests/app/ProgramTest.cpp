/*
 * Runs the built program as a player would, on a virtual X display and in a temporary home, and
 * judges it by its windows, exit codes and files. `VirtualDesktop` starts the display and speaks
 * to it over xcb in place of a window manager, while `Player` joins it to a home folder and starts
 * the game with an environment that points to both. The tests bring about saves by giving the
 * window the focus and taking it away, then end the game in various ways or let strace disturb its
 * system calls. Each test process is declared after its `Player`, so it is gone before the display
 * and the home are.
 */
#include "support/Testing.h"

#include <gmock/gmock.h>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstring>
#include <span>
#include <xcb/xcb.h>

namespace kinetra {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

// In milliseconds, so two minutes. It is only spent in full when something fails.
constexpr int patience = 120'000;

// xcb allocates its replies with malloc and leaves them to the caller, so they need `free` rather
// than `delete`. A null reply is fine, since the pointer then frees nothing.
template <class Reply>
auto owned(Reply* reply)
{
    return std::unique_ptr<Reply, decltype(&std::free)>(reply, std::free);
}

// Polls every 50 ms and stops at the first success, so a condition may have a side effect that
// must succeed only once, such as removing a file. The condition is tested before the deadline.
bool eventually(const std::function<bool()>& holds)
{
    for (const QDeadlineTimer deadline(patience); !holds(); QThread::msleep(50)) {
        if (deadline.hasExpired())
            return false;
    }
    return true;
}

/// A display of its own, on which the test does what a window manager would.
class VirtualDesktop {
public:
    VirtualDesktop()
    {
        // With `-displayfd 1`, Xvfb picks a free display number itself and writes it to standard
        // output, so tests can run side by side. `-noreset` keeps the server from starting over
        // when its last client leaves.
        m_server.start("Xvfb", {"-displayfd", "1", "-noreset", "-nolisten", "tcp"});
        // The number may arrive in pieces, so this waits for a whole line. It gives up when the
        // wait times out or the server ends.
        while (!m_server.canReadLine() && m_server.waitForReadyRead(patience)) {
        }
        name = ':' + m_server.readLine().trimmed();
        // `xcb_connect` returns a connection object even on failure; `isUp` tells whether it
        // works, and tests ask that before anything else.
        m_connection = xcb_connect(name.constData(), nullptr);
    }
    Q_DISABLE_COPY_MOVE(VirtualDesktop)
    ~VirtualDesktop()
    {
        xcb_disconnect(m_connection);
        shutDown();
    }

    QByteArray name;

    bool isUp() const { return xcb_connection_has_error(m_connection) == 0; }

    // May run twice, as a test can end the display before the destructor does.
    void shutDown()
    {
        m_server.terminate();
        m_server.waitForFinished(patience);
    }

    /// The one window that shows, if any does.
    xcb_window_t window() const
    {
        // Without a window manager nothing wraps the windows in frames, so the game's own are
        // direct children of the root.
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const auto tree =
            owned(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, root), nullptr));
        for (const xcb_window_t child : std::span(xcb_query_tree_children(tree.get()), tree->children_len)) {
            const auto attributes = owned(xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, child), nullptr));
            // A window can vanish between the two queries, and then has no attributes. Those that
            // exist but aren't mapped are passed over.
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
                return child;
        }
        return XCB_NONE;
    }

    // `XCB_NONE` takes the focus away from all windows. The flush is needed because xcb otherwise
    // keeps the request in its buffer.
    void focus(xcb_window_t window)
    {
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_NONE, window, XCB_CURRENT_TIME);
        xcb_flush(m_connection);
    }

    void pressCloseButton()
    {
        // The zeros also serve as the time stamp in the second data word, where 0 means the
        // current time.
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window();
        message.type = atom("WM_PROTOCOLS");
        message.data.data32[0] = atom("WM_DELETE_WINDOW");
        // Asks the window to close through the WM_DELETE_WINDOW protocol, so the program can still
        // save and choose its exit code. An empty event mask sends the message to the client that
        // created the window.
        xcb_send_event(m_connection, 0, message.window, 0, reinterpret_cast<const char*>(&message));
        xcb_flush(m_connection);
    }

private:
    xcb_atom_t atom(const char* text) const
    {
        // The 0 has the server create an atom that doesn't exist yet, so the answer doesn't depend
        // on what the game has asked for before.
        const auto asked = xcb_intern_atom(m_connection, 0, static_cast<quint16>(std::strlen(text)), text);
        return owned(xcb_intern_atom_reply(m_connection, asked, nullptr))->atom;
    }

    QProcess m_server;
    xcb_connection_t* m_connection = nullptr;
};

/// The game on a display of its own, with nothing of the user's own session within reach: no settings, no
/// keyring, no sound.
struct Player {
    VirtualDesktop desktop;
    QTemporaryDir home;

    QString savePath() const { return home.filePath("GameData/Player.json"); }

    /// Settings of the player's own, which win over the usual ones below.
    QStringList settings;

    QStringList environment() const
    {
        // This replaces the whole environment instead of adding to the tester's. The software
        // backend spares Qt Quick a graphics driver, and leak detection is off because
        // LeakSanitizer can't work under strace. The player's settings come last, so that they
        // override entries of the same name.
        return QStringList{"DISPLAY=" + desktop.name,
                           "HOME=" + home.path(),
                           "XDG_RUNTIME_DIR=" + home.path(),
                           "KINETRA_DATA_DIR=" + home.path(),
                           "DBUS_SESSION_BUS_ADDRESS=disabled:",
                           "LANG=C.UTF-8",
                           "QT_QUICK_BACKEND=software",
                           "ASAN_OPTIONS=detect_leaks=0"} +
               settings;
    }

    /// Under strace with these arguments, if there are any.
    void start(QProcess& game, const QStringList& traced = {}) const
    {
        game.setProcessChannelMode(QProcess::ForwardedChannels);
        game.setEnvironment(environment());
        if (traced.isEmpty())
            return game.start(KINETRA_PROGRAM, QStringList());
        // The trace itself is thrown away; strace is here for the faults it injects. It follows
        // threads and children, and ends with the program's own exit code or signal.
        game.start("strace",
                   QStringList{"-f", "-qq", "-o", "/dev/null"} + traced + QStringList{KINETRA_PROGRAM});
    }

    /// Starts the game, has it save by a loss of focus, and closes it.
    void playOnce(const QStringList& traced = {})
    {
        QProcess game;
        start(game, traced);
        ASSERT_TRUE(eventually([&] { return desktop.window() != XCB_NONE; }));
        // Before the first save this is an invalid time, which differs from that of the file once
        // it exists.
        const QDateTime before = QFileInfo(savePath()).lastModified();
        // The window must have the focus first, or there would be none to lose.
        desktop.focus(desktop.window());
        desktop.focus(XCB_NONE);
        // A new QFileInfo each time, since one object caches what it has read.
        ASSERT_TRUE(eventually([&] { return QFileInfo(savePath()).lastModified() != before; }));
        desktop.pressCloseButton();
        ASSERT_TRUE(game.waitForFinished(patience));
        EXPECT_EQ(game.exitCode(), 0);
    }

    /// Whatever lies beside the save file and the preferences, as a failed or cut short save would leave.
    QStringList besideTheFiles() const
    {
        // The patterns demand a further dot, so `Player.json` or `secrets.key` itself isn't
        // listed, but `secrets.key.BackUp` is.
        return QDir(home.path()).entryList({"preferences.ini.*", "secrets.*.*"}, QDir::Files) +
               QDir(home.filePath("GameData")).entryList({"Player.json.*"}, QDir::Files);
    }
};

TEST(Program, SavesOnLosingTheFocusAndHoweverItIsEnded)
{
    struct Ending {
        const char* name;
        void (*bringAbout)(VirtualDesktop&, QProcess&);
        int exitCode;
    };
    const Ending endings[]{
        {"the close button", [](VirtualDesktop& desktop, QProcess&) { desktop.pressCloseButton(); }, 0},
        {"SIGTERM", [](VirtualDesktop&, QProcess& game) { game.terminate(); }, 0},
        {"the loss of the display", [](VirtualDesktop& desktop, QProcess&) { desktop.shutDown(); }, 1},
    };
    // Each ending gets a player of its own, because one of them destroys the display and all need
    // a home without a save.
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        Player player;
        VirtualDesktop& desktop = player.desktop;
        ASSERT_TRUE(desktop.isUp()) << "Xvfb did not start.";
        QProcess game;
        player.start(game);
        ASSERT_TRUE(eventually([&] { return desktop.window() != XCB_NONE; }));

        // The login screen never saves by itself.
        QFile save(player.savePath());
        EXPECT_FALSE(save.exists());
        desktop.focus(desktop.window());
        desktop.focus(XCB_NONE);
        // Removing succeeds only once the file exists, so this both waits for the save and clears
        // the way for the check at the end.
        ASSERT_TRUE(eventually([&] { return save.remove(); })) << "Losing the focus did not save.";

        // The focus is gone already, so only the ending itself can save.
        ending.bringAbout(desktop, game);
        ASSERT_TRUE(game.waitForFinished(patience));
        // SIGTERM too must lead to an orderly exit, not to death by the signal.
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.exitCode(), ending.exitCode);
        EXPECT_TRUE(save.exists());
    }
}

TEST(Program, TakesUpASaveWhoseFirstReadFails)
{
    Player player;
    ASSERT_TRUE(player.desktop.isUp()) << "Xvfb did not start.";
    player.playOnce();

    // `-P` limits strace to calls on the save file, and the first read among them fails with EIO.
    // The game must still start, save and exit with 0, without treating the file as damaged.
    player.playOnce({"-P", player.savePath(), "-e", "trace=all", "-e", "inject=read:error=EIO:when=1"});
    EXPECT_THAT(player.besideTheFiles(), IsEmpty()) << "The save was set aside.";
}

TEST(Program, RemovesWhatSavesCutShortByAKillLeftBesideTheFiles)
{
    Player player;
    ASSERT_TRUE(player.desktop.isUp()) << "Xvfb did not start.";
    player.playOnce();
    // A player's own copies, some of whose names have the form that temporary ones once had.
    const QStringList owns{"Player.json.notes",  "Player.json.backup-2",   "Player.json.backup",
                           "Player.json.Before", "Player.json.201226",     "Player.json.MyCopy",
                           "Player.json.BackUp", "preferences.ini.KeepMe", "secrets.key.BackUp"};
    for (const QString& own : owns) {
        // These go into the two folders that `besideTheFiles` lists. The first run has already
        // created `GameData`.
        QFile file(player.home.filePath((own.startsWith("Player") ? "GameData/" : "") + own));
        ASSERT_TRUE(file.open(QFile::WriteOnly));
    }

    // The second round also starts the game with the first one's leftovers in place.
    for (int kill = 0; kill < 2; ++kill) {
        QProcess game;
        // Killed as its first save replaces a file, or before, if anything else renames a file sooner.
        player.start(game, {"-e", "inject=rename,renameat,renameat2:signal=KILL"});
        ASSERT_TRUE(eventually(
            [&] { return player.desktop.window() != XCB_NONE || game.state() == QProcess::NotRunning; }));
        player.desktop.focus(player.desktop.window());
        player.desktop.focus(XCB_NONE);
        ASSERT_TRUE(game.waitForFinished(patience));
        // strace dies of the same signal as the program, so the kill shows here.
        EXPECT_EQ(game.exitStatus(), QProcess::CrashExit);
    }
    // None of the player's own names contains this text, so a match comes from the game. Without
    // one, the last check would prove nothing.
    ASSERT_FALSE(player.besideTheFiles().filter(".saving-").isEmpty()) << "No kill cut a save short.";

    player.playOnce();
    // Both directions count: every leftover is gone, and all nine of the player's files remain.
    EXPECT_THAT(player.besideTheFiles(), UnorderedElementsAreArray(owns));
}

TEST(Program, ShowsWhyItCannotStartInAWindowWhereThereIsADisplay)
{
    struct Fault {
        const char* name;
        QStringList environment;
        int exitCode;
    };
    Player running;
    ASSERT_TRUE(running.desktop.isUp()) << "Xvfb did not start.";
    const QString plainFile = running.home.filePath("plain file");
    QFile(plainFile).open(QFile::WriteOnly);
    // This game stays open through the whole loop, as the third fault needs its data folder to be
    // in use.
    QProcess first;
    running.start(first);
    ASSERT_TRUE(eventually([&] { return running.desktop.window() != XCB_NONE; }));

    const Fault faults[]{
        {"a wrong server", {"KINETRA_SERVER=garbage"}, 2},
        {"a data folder that is a file", {"KINETRA_DATA_DIR=" + plainFile}, 2},
        {"a second game on the same data folder", {"KINETRA_DATA_DIR=" + running.home.path()}, 1},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        Player player;
        ASSERT_TRUE(player.desktop.isUp()) << "Xvfb did not start.";
        player.settings = fault.environment;
        QProcess game;
        player.start(game);
        ASSERT_TRUE(eventually([&] { return player.desktop.window() != XCB_NONE; }));
        player.desktop.pressCloseButton();
        ASSERT_TRUE(game.waitForFinished(patience));
        EXPECT_EQ(game.exitCode(), fault.exitCode);

        // Where nobody could see a window, or none can open, there is only the line on standard error.
        for (const char* nowhere :
             {"QT_QPA_PLATFORM=offscreen", "QT_QPA_PLATFORM=minimal", "DISPLAY=/nowhere/at/all:0"}) {
            SCOPED_TRACE(nowhere);
            // Started directly rather than through `start`, which forwards the output and would
            // leave no standard error to read.
            QProcess unseen;
            QStringList environment = player.environment();
            // The two platform cases thus run with no DISPLAY at all, and the third with only the
            // unreachable one.
            environment.removeIf([&](const QString& entry) { return entry.startsWith("DISPLAY="); });
            unseen.setEnvironment(environment << nowhere);
            unseen.start(KINETRA_PROGRAM, QStringList());
            ASSERT_TRUE(unseen.waitForFinished(patience));
            EXPECT_EQ(unseen.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(unseen.exitCode(), fault.exitCode);
            // One line that ends in a newline splits into two parts, the second of them empty.
            EXPECT_THAT(unseen.readAllStandardError().split('\n'), SizeIs(2));
        }
    }
    running.desktop.pressCloseButton();
    ASSERT_TRUE(first.waitForFinished(patience));
}

} // namespace
} // namespace kinetra
