#include "ui/Pictures.h"

#include "ui/Drawings.h"
#include "ui/Painting.h"
#include "ui/SceneryPainter.h"

#include <QPainter>
#include <QQmlEngine>
#include <QQuickImageProvider>

namespace kinetra {
namespace {

/// Serves images whose id is a list of arguments separated by slashes.
class Painted final : public QQuickImageProvider {
public:
    using Paint = void (*)(QPainter&, const QRectF& area, const QStringList& arguments);

    explicit Painted(Paint paint) : QQuickImageProvider(Image), m_paint(paint) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override
    {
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
    return QColor::fromString('#' + digits);
}

/// name/top colour/bottom colour
void paintPicture(QPainter& painter, const QRectF& area, const QStringList& arguments)
{
    const Drawing* drawing = findDrawing(arguments.value(0));
    if (!drawing) {
        qWarning("There is no drawing named %s", qUtf8Printable(arguments.value(0)));
        return;
    }
    paintDrawing(painter, *drawing, area, Qt::black);

    QLinearGradient tint(area.topLeft(), area.bottomLeft());
    tint.setStops({{0.05, colourOf(arguments.value(1))}, {0.95, colourOf(arguments.value(2))}});
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(area, tint);
}

/// colour
void paintLight(QPainter& painter, const QRectF& area, const QStringList& arguments)
{
    paintGlow(painter, area, colourOf(arguments.value(0)));
}

/// name
void paintBackdrop(QPainter& painter, const QRectF& area, const QStringList& arguments)
{
    if (const Scenery* scenery = shippedSceneries().find(arguments.value(0)))
        paintScenery(painter, *scenery, area.size());
    else
        qWarning("There is no backdrop named %s", qUtf8Printable(arguments.value(0)));
}

} // namespace

void addPictureProviders(QQmlEngine& engine)
{
    engine.addImageProvider("drawing", new Painted(paintPicture));
    engine.addImageProvider("glow", new Painted(paintLight));
    engine.addImageProvider("backdrop", new Painted(paintBackdrop));
}

} // namespace kinetra
