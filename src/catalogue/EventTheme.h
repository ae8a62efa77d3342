#pragma once

#include "core/Json.h"

namespace kinetra {

/// A realm that the online event can take place in.
struct EventTheme {
    int id = 0;   ///< The server's number for it.
    QString name; ///< "Ice Realm"
    QString backdrop;
    QString colour;
    QString bossList;  ///< The name of the enemy list with a boss event's phases.
    QString raidTable; ///< The name of the enemy table that a raid draws from.

    KINETRA_FIELDS(id, name, backdrop, colour, bossList, raidTable)
};

} // namespace kinetra
