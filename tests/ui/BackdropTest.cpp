/*
 * Paints each scene listed in the backdrop resource into images of several shapes and checks that
 * the corners are covered, so a new scene is tested as soon as it is listed.
 */
#include "core/Json.h"
#include "support/Testing.h"
#include "ui/BackdropPainter.h"

#include <QImage>
#include <QPainter>
#include <QResource>

namespace kinetra {
namespace {

/// Null when the painter refuses the scene.
QImage painted(const QString& name, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without the fill a corner that was never painted
    // could look opaque by chance.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const bool known = paintBackdrop(painter, size, name);
    // Copying a QImage under an active painter makes a deep copy, so painting ends before the
    // return.
    painter.end();
    return known ? image : QImage();
}

TEST(Backdrops, EverySceneFillsAnyShape)
{
    const auto scenes = JsonValue::parse(QResource(":/ui/backdrops.json").uncompressedData());
    ASSERT_TRUE(scenes) << scenes.error().toStdString();
    for (const QString& name : scenes->keys()) {
        for (const QSize size : {QSize(40, 120), QSize(60, 60), QSize(200, 30)}) {
            const QImage image = painted(name, size);
            ASSERT_FALSE(image.isNull()) << name.toStdString();
            // QRect's bottomRight() is the last pixel inside, at (39, 119) for 40 by 120, and so
            // is valid for pixelColor().
            for (const QPoint corner : {image.rect().topLeft(), image.rect().bottomRight()})
                EXPECT_GT(image.pixelColor(corner).alpha(), 250) << name.toStdString();
        }
    }
    EXPECT_TRUE(painted("nowhere", {60, 60}).isNull());
}

} // namespace
} // namespace kinetra
