// Paints every backdrop into one picture, and prints how long each took.

#include "ui/SceneryPainter.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace kinetra;

    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // A default applies only to an argument that is absent. Text that is no number becomes 0,
    // which makes the size empty and leads to the usage message.
    const QSize size(arguments.value(2, "400").toInt(), arguments.value(3, "380").toInt());
    if (arguments.size() < 2 || size.isEmpty()) {
        std::fputs("Usage: kinetra-backdrops SHEET.png [WIDTH HEIGHT]\n", stderr);
        return 2;
    }

    constexpr int columns = 5;
    const auto count = static_cast<int>(std::ranges::distance(shippedSceneries()));
    // Rounds the number of rows up, so that a last row that is only partly filled still fits: 11
    // sceneries would need (11 + 4) / 5 = 3 rows.
    QImage sheet(columns * size.width(), (count + columns - 1) / columns * size.height(),
                 QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter painter(&sheet);
    painter.setPen(Qt::white);
    for (int index = 0; const auto& [name, scenery] : shippedSceneries()) {
        const QPoint corner(index % columns * size.width(), index / columns * size.height());
        painter.setTransform(QTransform::fromTranslate(corner.x(), corner.y()));
        // The clip is given in the coordinates of the transform that was just set, so it has to
        // come second. It keeps a scenery from painting into its neighbours' cells.
        painter.setClipRect(QRect({}, size));
        QElapsedTimer timer;
        timer.start();
        paintScenery(painter, scenery, size);
        // Reads the timer before the name is drawn, so the label does not count towards the
        // scenery.
        std::printf("%-12s %5.1f ms\n", qUtf8Printable(name), double(timer.nsecsElapsed()) / 1e6);
        painter.drawText(8, 18, name);
        ++index;
    }
    return sheet.save(arguments[1]) ? 0 : 1;
}
