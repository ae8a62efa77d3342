#pragma once

#include <QString>

namespace kinetra {

/// The drawing of the exercise's family.
QString exercisePicture(int exercise);

/// The drawing of a rest day's task.
QString restPicture(int slot);

} // namespace kinetra
