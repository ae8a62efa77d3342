#pragma once

#include "ui/Scenery.h"

class QPainter;

namespace kinetra {

/// Fills an area of any shape. The land stays at the bottom: a tall area gets more sky, and a wide one more
/// land.
void paintScenery(QPainter& painter, const Scenery& scenery, QSizeF size);

} // namespace kinetra
