#pragma once

#include "core/Json.h"

namespace kinetra {

/// How a kind of chest is drawn.
struct ChestLook {
    QString name;
    QString closedIcon;
    QString openIcon;
    QString colour;

    KINETRA_FIELDS(name, closedIcon, openIcon, colour)
};

} // namespace kinetra
