#include "platform/desktop/DesktopDevice.h"

#include "core/Log.h"

#include <QDesktopServices>
#include <QLocale>

namespace kinetra {

QString DesktopDevice::appVersion() const
{
    return KINETRA_VERSION;
}

QString DesktopDevice::regionCode() const
{
    return QLocale::territoryToCode(QLocale::system().territory());
}

void DesktopDevice::openLink(const QUrl& link)
{
    if (!QDesktopServices::openUrl(link))
        log::warning("No browser could open " + link.toString());
}

} // namespace kinetra
