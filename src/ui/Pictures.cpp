/*
 * Answers the image requests of QML scenes by painting on demand. One provider class makes a
 * transparent image, splits the id at its slashes and hands both to the paint function it was
 * built with. An unknown drawing only logs a warning and leaves the image transparent.
 */
#include "ui/Pictures.h"

#include "ui/BackdropPainter.h"
#include "ui/Drawings.h"

#include <QPainter>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QSvgRenderer>

namespace kinetra {
namespace {

/// Serves images whose id is a list of arguments separated by slashes.
class Painted final : public QQuickImageProvider {
public:
    using Paint = void (*)(QPainter&, const QRectF& area, const QStringList& arguments);

    explicit Painted(Paint paint) : QQuickImageProvider(Image), m_paint(paint) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override
    {
        // A request may leave a dimension unset, as 0 or -1. Each is raised to at least 1, so
        // (200, 0) becomes (200, 1) and the painter has an image to work on.
        QImage image(requested.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        m_paint(painter, image.rect(), id.split('/'));
        *size = image.size();
        return image;
    }

private:
    Paint m_paint;
};

QColor colourOf(const QString& digits)
{
    // Ids carry the digits alone, since a '#' would begin the fragment of a URL.
    return QColor::fromString('#' + digits);
}

/// name/top colour/bottom colour
void paintDrawing(QPainter& painter, const QRectF& area, const QStringList& arguments)
{
    const Drawing* drawing = findDrawing(arguments.value(0));
    if (!drawing) {
        qWarning("There is no drawing named %s", qUtf8Printable(arguments.value(0)));
        return;
    }
    // Black serves only as a mask here: the tint below replaces it and keeps its opacity.
    QSvgRenderer(toSvg(*drawing)).render(&painter, area);

    QLinearGradient tint(area.topLeft(), area.bottomLeft());
    tint.setStops({{0.05, colourOf(arguments.value(1))}, {0.95, colourOf(arguments.value(2))}});
    // SourceIn keeps the gradient only where the drawing has left opaque pixels. This needs the
    // image to start out transparent, or the whole area would be tinted.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(area, tint);
}

/// colour
void paintGlow(QPainter& painter, const QRectF& area, const QStringList& arguments)
{
    QRadialGradient glow(0.5, 0.5, 0.5);
    // Object mode stretches the unit circle to the filled area, so a wide area gets an oval.
    glow.setCoordinateMode(QGradient::ObjectMode);
    QColor colour = colourOf(arguments.value(0));
    for (const auto& [position, alpha] : {std::pair{0.0, 1.0F}, {0.35, 0.62F}, {0.7, 0.16F}, {1.0, 0.0F}}) {
        colour.setAlphaF(alpha);
        glow.setColorAt(position, colour);
    }
    painter.fillRect(area, glow);
}

/// name
void paintScenery(QPainter& painter, const QRectF& area, const QStringList& arguments)
{
    if (!paintBackdrop(painter, area.size(), arguments.value(0)))
        qWarning("The backdrop %s is unknown or faulty", qUtf8Printable(arguments.value(0)));
}

} // namespace

void addPictureProviders(QQmlEngine& engine)
{
    // The engine takes ownership of the providers.
    engine.addImageProvider("drawing", new Painted(paintDrawing));
    engine.addImageProvider("glow", new Painted(paintGlow));
    engine.addImageProvider("backdrop", new Painted(paintScenery));
}

} // namespace kinetra
