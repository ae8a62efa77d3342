#pragma once

#include "core/Json.h"

namespace kinetra {

/// A race that a hero can be reborn into.
struct RebirthTier {
    int level = 0;      ///< The level that it asks for.
    int percentage = 0; ///< Its bonus on all experience.
    QString race;
    QString strength; ///< The power level on the race card.
    QString description;

    KINETRA_FIELDS(level, percentage, race, strength, description)
};

} // namespace kinetra
