#pragma once

#include "core/Json.h"

namespace kinetra {

/// One day of the gift calendar.
struct Gift {
    QString type;  ///< "Gems", "Coins" or "Item".
    int value = 0; ///< The amount, or the id of the piece of equipment.

    KINETRA_FIELDS(type, value)
};

} // namespace kinetra
