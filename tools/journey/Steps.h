#pragma once

#include "journey/Failure.h"
#include "journey/World.h"

#include <QDir>

namespace kinetra::journey {

/// Plays one line of a journey. `folder` is where the files that it includes are.
void playStep(World& world, const QString& line, const QDir& folder = {});

/// Plays a journey file, one step a line. A `Failure` names the file and the line.
void playFile(World& world, const QString& path);

/// The scene, its texts and its controls.
QString describeScreen(World& world);

} // namespace kinetra::journey
