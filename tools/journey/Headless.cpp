#include "journey/Headless.h"

#include "core/Log.h"

#include <QCoreApplication>

#include <cstdio>
#include <mutex>

// Qt's software renderer never frees the textures of the last frame that it drew.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libQt6Quick.so";
}

namespace kinetra::journey {
namespace {

std::mutex warningsMutex;
QStringList warnings;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool fromGame = qstrcmp(context.category, log::category().categoryName()) == 0;
    // Containers and build machines have no runtime folder of their own, which is no fault of the game.
    if (message.contains("XDG_RUNTIME_DIR"))
        return;
    std::fprintf(stderr, "%s: %s\n", fromGame ? "log" : "Qt", qUtf8Printable(message));
    if (fromGame || type == QtDebugMsg || type == QtInfoMsg)
        return;
    const std::scoped_lock lock(warningsMutex);
    warnings << message;
}

} // namespace

void goHeadless(Drawing drawing)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", drawing == Drawing::OnRequest ? "3600000" : "0");
    qInstallMessageHandler(collect);
}

QStringList takeWarnings()
{
    const std::scoped_lock lock(warningsMutex);
    return std::exchange(warnings, {});
}

TurnedAnimations::TurnedAnimations()
{
    install();
    m_keepAwake.setStartValue(0);
    m_keepAwake.setEndValue(1);
    m_keepAwake.setLoopCount(-1);
    m_keepAwake.start();
    QCoreApplication::processEvents();
}

void TurnedAnimations::turn(std::chrono::milliseconds span)
{
    m_elapsed += span.count();
    advance();
}

} // namespace kinetra::journey
