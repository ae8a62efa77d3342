#pragma once

#include "core/Random.h"

#include <QPolygonF>

namespace kinetra {

/// The outline of a ridge.
enum class Terrain { Peaks, Hills, Dunes, Pines, Spikes, Billows, Towers, Wall };

/// A line that runs from 0 to at least `width`, at heights from 0 to about `height`.
QPolygonF outlineOf(Terrain terrain, double width, double height, Random& random);

} // namespace kinetra
