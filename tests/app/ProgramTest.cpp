#include "support/Testing.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstring>
#include <span>
#include <xcb/xcb.h>

namespace kinetra {
namespace {

constexpr int patience = 120'000;

template <class Reply>
auto owned(Reply* reply)
{
    return std::unique_ptr<Reply, decltype(&std::free)>(reply, std::free);
}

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
        m_server.start("Xvfb", {"-displayfd", "1", "-noreset", "-nolisten", "tcp"});
        while (!m_server.canReadLine() && m_server.waitForReadyRead(patience)) {
        }
        name = ':' + m_server.readLine().trimmed();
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

    void shutDown()
    {
        m_server.terminate();
        m_server.waitForFinished(patience);
    }

    /// The one window that shows, if any does.
    xcb_window_t window() const
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const auto tree =
            owned(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, root), nullptr));
        for (const xcb_window_t child : std::span(xcb_query_tree_children(tree.get()), tree->children_len)) {
            const auto attributes = owned(xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, child), nullptr));
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
                return child;
        }
        return XCB_NONE;
    }

    void focus(xcb_window_t window)
    {
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_NONE, window, XCB_CURRENT_TIME);
        xcb_flush(m_connection);
    }

    void pressCloseButton()
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window();
        message.type = atom("WM_PROTOCOLS");
        message.data.data32[0] = atom("WM_DELETE_WINDOW");
        xcb_send_event(m_connection, 0, message.window, 0, reinterpret_cast<const char*>(&message));
        xcb_flush(m_connection);
    }

private:
    xcb_atom_t atom(const char* text) const
    {
        const auto asked = xcb_intern_atom(m_connection, 0, static_cast<quint16>(std::strlen(text)), text);
        return owned(xcb_intern_atom_reply(m_connection, asked, nullptr))->atom;
    }

    QProcess m_server;
    xcb_connection_t* m_connection = nullptr;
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
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        VirtualDesktop desktop;
        ASSERT_TRUE(desktop.isUp()) << "Xvfb did not start.";

        // Nothing of the user's own session is within reach: no settings, no keyring, no sound.
        const QTemporaryDir home;
        QProcess game;
        game.setProcessChannelMode(QProcess::ForwardedChannels);
        game.setEnvironment({"DISPLAY=" + desktop.name, "HOME=" + home.path(),
                             "XDG_RUNTIME_DIR=" + home.path(), "KINETRA_DATA_DIR=" + home.path(),
                             "DBUS_SESSION_BUS_ADDRESS=disabled:", "LANG=C.UTF-8",
                             "QT_QUICK_BACKEND=software", "ASAN_OPTIONS=detect_leaks=0"});
        game.start(KINETRA_PROGRAM, QStringList());
        ASSERT_TRUE(eventually([&] { return desktop.window() != XCB_NONE; }));

        // The login screen never saves by itself.
        QFile save(home.filePath("GameData/Player.json"));
        EXPECT_FALSE(save.exists());
        desktop.focus(desktop.window());
        desktop.focus(XCB_NONE);
        ASSERT_TRUE(eventually([&] { return save.remove(); })) << "Losing the focus did not save.";

        // The focus is gone already, so only the ending itself can save.
        ending.bringAbout(desktop, game);
        ASSERT_TRUE(game.waitForFinished(patience));
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.exitCode(), ending.exitCode);
        EXPECT_TRUE(save.exists());
    }
}

} // namespace
} // namespace kinetra
