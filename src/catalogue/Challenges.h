#pragma once

#include "core/Json.h"

namespace kinetra {

/// A small task that the player reports done. Saves refer to it by its position in the pool.
struct SideChallenge {
    QString text;
    int xp = 0;

    KINETRA_FIELDS(text, xp)
};

/// The daily target of one event counter.
struct EventChallenge {
    QString text;
    int requirement = 0;

    KINETRA_FIELDS(text, requirement)
};

} // namespace kinetra
