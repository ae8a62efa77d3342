#pragma once

#include <QSizeF>
#include <QString>

class QPainter;

namespace kinetra {

/// Paints a scene of content/backdrops.json so that it fills the size, cropped at its top and sides. False
/// for an unknown name, and for a scene with a shape, colour or drawing that doesn't exist.
bool paintBackdrop(QPainter& painter, QSizeF size, const QString& name);

} // namespace kinetra
