#pragma once

#include <QLoggingCategory>
#include <QString>

/// The game's log. Warnings and errors are always written; QT_LOGGING_RULES="kinetra.debug=true" adds the
/// rest.
namespace kinetra::log {

const QLoggingCategory& category();

void debug(const QString& message);
void warning(const QString& message);
void error(const QString& message);

} // namespace kinetra::log
