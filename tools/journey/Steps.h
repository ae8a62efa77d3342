#pragma once

#include "journey/World.h"

namespace kinetra::journey {

/// Plays a journey file, one step a line. A `Failure` names the file and the line.
void playFile(World& world, const QString& path);

/// The scene, its texts and its controls.
QString describeScreen(World& world);

} // namespace kinetra::journey
