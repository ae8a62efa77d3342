#pragma once

namespace kinetra {

/// Makes SIGTERM, SIGINT and SIGHUP end the application's event loop, so that it can save on its way out.
void quitOnSignals();

/// False where Qt would abort for want of a windowing system.
bool hasDisplay();

} // namespace kinetra
