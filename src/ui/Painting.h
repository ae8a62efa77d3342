#pragma once

#include "ui/Drawings.h"

#include <QPainter>

namespace kinetra {

void paintDrawing(QPainter& painter, const Drawing& drawing, const QRectF& area, const QColor& colour);

/// A soft oval of light that has this colour in its middle and fades to nothing at the edges of the area.
void paintGlow(QPainter& painter, const QRectF& area, const QColor& colour);

/// The colour with this share of its opacity.
QColor faded(QColor colour, double share);

} // namespace kinetra
