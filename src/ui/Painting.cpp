/*
 * Paints drawings and glows straight onto a caller's painter, with glows built from faded copies
 * of one colour.
 */
#include "ui/Painting.h"

#include <QSvgRenderer>

namespace kinetra {

void paintDrawing(QPainter& painter, const Drawing& drawing, const QRectF& area, const QColor& colour)
{
    // The colour's name is "#rrggbb", so its opacity does not reach the drawing.
    const QString svg = QString(R"(<svg viewBox="0 0 %1 %1"><path fill="%2" d="%3"/></svg>)")
                            .arg(drawingSize)
                            .arg(colour.name(), QString::fromLatin1(drawing.path));
    QSvgRenderer(svg.toLatin1()).render(&painter, area);
}

void paintGlow(QPainter& painter, const QRectF& area, const QColor& colour)
{
    QRadialGradient glow(0.5, 0.5, 0.5);
    glow.setCoordinateMode(QGradient::ObjectMode);
    for (const auto& [position, share] : {std::pair{0.0, 1.0}, {0.35, 0.62}, {0.7, 0.16}, {1.0, 0.0}})
        glow.setColorAt(position, faded(colour, share));
    painter.fillRect(area, glow);
}

QColor faded(QColor colour, double share)
{
    // Shares multiply: a colour at 0.5 with a share of 0.62 ends at 0.31.
    colour.setAlphaF(colour.alphaF() * static_cast<float>(share));
    return colour;
}

} // namespace kinetra
