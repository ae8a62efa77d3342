#pragma once

#include "server/Options.h"

namespace kinetra {

/// The options of a server inside the game: on loopback, with its database in `folder` and a random token.
server::Options ownServerOptions(const QString& folder);

} // namespace kinetra
