#pragma once

#include <QColor>
#include <QList>
#include <QString>

namespace kinetra {

/// One layer of a backdrop. Each shape reads only some of the fields; docs/content.md says which. Lengths are
/// in the interface's units, with x measured from the middle of the scene and y up from its bottom.
struct BackdropLayer {
    QString shape;
    QString drawing;
    QList<QColor> colours; ///< Never empty. Several make a gradient, from top to bottom.
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    float size = 0;
    float tilt = 0; ///< Degrees, clockwise.
    int count = 0;
    int seed = 0;
    bool mirrored = false; ///< The layer is painted a second time, flipped about the middle.
    bool hanging = false;  ///< Land hangs down from y, as a cave's roof does.
};

/// The layers of a scene of content/backdrops.json, farthest first; none for an unknown name.
QList<BackdropLayer> backdropLayers(const QString& name);

} // namespace kinetra
