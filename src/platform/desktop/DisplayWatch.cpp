#include "platform/desktop/DisplayWatch.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdlib>
#include <mutex>

namespace kinetra {
namespace {

std::function<void()> onDisplayLost;
QtMessageHandler otherMessageHandler = nullptr;

[[noreturn]] void endWithLastWords()
{
    static std::once_flag said;
    std::call_once(said, onDisplayLost);
    std::_Exit(EXIT_FAILURE);
}

// The warning is the only notice that Qt gives. An exit handler would run after the static objects are gone,
// and under Wayland not at all.
void watchMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    otherMessageHandler(type, context, message);
    if (!message.startsWith(u"The X11 connection broke") && !message.startsWith(u"The Wayland connection"))
        return;

    // The thread that draws may notice first. It leaves the rest to the game's own thread, unless that one
    // does not respond because it is waiting for the drawing.
    if (QThread::currentThread() != qApp->thread()) {
        QMetaObject::invokeMethod(
            qApp, [] { endWithLastWords(); }, Qt::QueuedConnection);
        QThread::sleep(1);
    }
    endWithLastWords();
}

} // namespace

DisplayWatch::DisplayWatch(std::function<void()> lastWords)
{
    onDisplayLost = std::move(lastWords);
    otherMessageHandler = qInstallMessageHandler(watchMessages);
}

DisplayWatch::~DisplayWatch()
{
    qInstallMessageHandler(otherMessageHandler);
}

} // namespace kinetra
