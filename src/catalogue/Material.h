#pragma once

#include "core/Json.h"

namespace kinetra {

/// The forging material that enemies of one rank drop.
struct Material {
    QString Rank;
    QString name; ///< In the plural.
    QString icon;
    QString colour;

    KINETRA_FIELDS(Rank, name, icon, colour)
};

} // namespace kinetra
