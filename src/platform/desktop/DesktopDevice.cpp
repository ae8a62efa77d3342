/*
 * Answers from Qt and the build's version constant at each call and caches nothing.
 */
#include "platform/desktop/DesktopDevice.h"

#include "core/Log.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QStyleHints>

namespace kinetra {

QString DesktopDevice::appVersion() const
{
    return KINETRA_VERSION;
}

QString DesktopDevice::regionCode() const
{
    // A locale that names no territory gives the empty text here, as the interface promises.
    return QLocale::territoryToCode(QLocale::system().territory());
}

std::chrono::milliseconds DesktopDevice::doubleClickInterval() const
{
    return std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

void DesktopDevice::openLink(const QUrl& link)
{
    // The caller is not told of a failure; it only reaches the log.
    if (!QDesktopServices::openUrl(link))
        log::warning("No browser could open " + link.toString());
}

} // namespace kinetra
