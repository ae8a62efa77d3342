#pragma once

#include "record/LevelData.h"

#include <QDateTime>

namespace kinetra {

// The two ways to harden the plan at every fifth level. Each settles the pending choice and writes to the
// change log, unless it finds nothing to change: then it returns false and the choice stays open.

/// Moves each exercise that has a harder variant on to it, at half the target.
bool moveExercisesOn(LevelData& record, const QDateTime& now);

/// Adds five repetitions to each target that takes them.
bool addFiveRepetitions(LevelData& record, const QDateTime& now);

} // namespace kinetra
