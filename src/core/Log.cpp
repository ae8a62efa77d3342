/*
 * Sends each message to one Qt category, unquoted, so that text reaches the log without added
 * quotes or escapes.
 */
#include "core/Log.h"

namespace kinetra::log {

Q_LOGGING_CATEGORY(category, "kinetra", QtWarningMsg)

void debug(const QString& message)
{
    qCDebug(category).noquote() << message;
}

void warning(const QString& message)
{
    qCWarning(category).noquote() << message;
}

void error(const QString& message)
{
    qCCritical(category).noquote() << message;
}

} // namespace kinetra::log
