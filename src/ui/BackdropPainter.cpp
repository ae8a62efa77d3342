/*
 * Paints a named scene into an area of whatever size, layer upon layer from the farthest to the
 * nearest. `paintBackdrop` picks the scale and puts the origin at the bottom middle. For each
 * layer, and again for its mirror image, it makes a `LayerPainter`, which moves the origin to the
 * layer's place and calls the method for its shape. The shape methods share the layer's gradient,
 * its dice and the helpers for wavy lines, scattered places and solid ground. They draw around the
 * moved origin, with negative y above it.
 */
#include "ui/BackdropPainter.h"

#include "core/Random.h"
#include "ui/BackdropLayer.h"
#include "ui/Drawings.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <cmath>
#include <functional>
#include <numbers>

namespace kinetra {
namespace {

/// All that there is to a scene. The painter's y runs down, so a layer's y is negated on its way in.
constexpr QRectF scene(-400, -860, 800, 860);

/// The part of a scene that every crop shows, as far as the scene's size allows.
constexpr QSizeF stage(400, 300);

QColor faded(QColor colour, double opacity)
{
    // Multiplies the alpha, so a colour that is already half clear at opacity 0.5 ends at a
    // quarter.
    colour.setAlphaF(static_cast<float>(colour.alphaF() * opacity));
    return colour;
}

/// Light that dies away softly between the centre and the radius.
QRadialGradient halo(QPointF centre, double radius, const QColor& colour)
{
    QRadialGradient gradient(centre, radius);
    // The stops trace a squared fall-off, because a gradient runs straight between two stops. At
    // 0.6 of the radius the opacity is 0.4 squared, or 0.16.
    for (const double distance : {0.0, 0.15, 0.3, 0.45, 0.6, 0.8, 1.0})
        gradient.setColorAt(distance, faded(colour, std::pow(1 - distance, 2)));
    return gradient;
}

/// Paints one layer. Its dice are seeded by the layer, so a scene looks the same each time and at each size.
class LayerPainter {
public:
    LayerPainter(QPainter& painter, const BackdropLayer& layer)
        : m_painter(painter), m_layer(layer), m_dice(layer.seed)
    {
    }

    /// False when the layer names something that doesn't exist.
    bool paint()
    {
        static const QHash<QString, void (LayerPainter::*)()> shapes{
            {"sky", &LayerPainter::sky},         {"mist", &LayerPainter::mist},
            {"glow", &LayerPainter::glow},       {"orb", &LayerPainter::orb},
            {"hoop", &LayerPainter::hoop},       {"rays", &LayerPainter::rays},
            {"specks", &LayerPainter::specks},   {"aurora", &LayerPainter::aurora},
            {"hills", &LayerPainter::hills},     {"peaks", &LayerPainter::peaks},
            {"billows", &LayerPainter::billows}, {"towers", &LayerPainter::towers},
            {"arcade", &LayerPainter::arcade},   {"prop", &LayerPainter::prop}};

        // An unknown name gives a null pointer, which the next line turns into a refusal.
        const auto shape = shapes.value(m_layer.shape);
        if (!shape || !std::ranges::all_of(m_layer.colours, &QColor::isValid))
            return false;
        if (!m_layer.drawing.isEmpty()) {
            const Drawing* drawing = findDrawing(m_layer.drawing);
            // The layer's first colour goes into the SVG text, so the drawing has to be loaded
            // anew for each layer.
            if (!drawing || !m_drawing.load(toSvg(*drawing, colour().name())))
                return false;
        }
        // The painter applies these to a shape from last to first: it is flipped, then tilted
        // about its own origin, then moved into place. Flipping last would tilt a hanging layer
        // the other way.
        m_painter.translate(m_layer.x, -m_layer.y);
        m_painter.rotate(m_layer.tilt);
        m_painter.scale(1, m_layer.hanging ? -1 : 1);
        (this->*shape)();
        return true;
    }

private:
    // Moving the rectangle down by y undoes the move up in `paint`, so the sky fills the scene
    // while its gradient still ends at y. Beyond the gradient's ends the outermost colours go on.
    void sky() { m_painter.fillRect(scene.translated(0, m_layer.y), shading(-m_layer.height, 0)); }

    void mist()
    {
        m_painter.fillRect(QRectF(scene.left(), -m_layer.height, scene.width(), m_layer.height),
                           shading(-m_layer.height, 0));
    }

    void glow()
    {
        // The halo is drawn in a unit square and stretched, which turns the round light into an
        // ellipse of the layer's width and height.
        m_painter.scale(m_layer.width, m_layer.height);
        m_painter.fillRect(QRectF(-0.5, -0.5, 1, 1), halo({}, 0.5, colour()));
    }

    void orb()
    {
        m_painter.setBrush(shading(-m_layer.height / 2, m_layer.height / 2));
        m_painter.drawEllipse(QPointF(), m_layer.width / 2, m_layer.height / 2);
    }

    void hoop()
    {
        m_painter.setPen(QPen(shading(-m_layer.height / 2, m_layer.height / 2), m_layer.size));
        m_painter.drawEllipse(QPointF(), m_layer.width / 2, m_layer.height / 2);
    }

    void rays()
    {
        // At least 1, so that a count of 0 doesn't divide by zero.
        const double step = 360.0 / std::max(m_layer.count, 1);
        QPainterPath fan;
        for (int ray = 0; ray < m_layer.count; ++ray) {
            fan.moveTo(0, 0);
            // A ray starts up to 0.3 of a step late and is at most 0.65 wide, so it ends by 0.95
            // and rays don't touch. With 12 rays a step is 30 degrees, and a ray is 6 to 19.5
            // wide.
            fan.arcTo(-m_layer.size, -m_layer.size, 2 * m_layer.size, 2 * m_layer.size,
                      step * (ray + roll(0, 0.3)), step * roll(0.2, 0.65));
        }
        m_painter.fillPath(fan, halo({}, m_layer.size, colour()));
    }

    void specks()
    {
        for (int speck = 0; speck < m_layer.count; ++speck) {
            const QPointF centre{roll(scene.left(), scene.right()), -roll(0, m_layer.height)};
            // The cube makes small specks common and big ones rare: a roll of 0.5 gives 0.3 + 0.7
            // * 0.125, about 0.39 of the full size.
            const double radius = m_layer.size * (0.3 + 0.7 * std::pow(roll(0, 1), 3));
            const QColor light = faded(colour(), roll(0.35, 1));
            m_painter.setBrush(halo(centre, 5 * radius, faded(light, 0.45)));
            m_painter.drawEllipse(centre, 5 * radius, 5 * radius);
            m_painter.setBrush(light);
            m_painter.drawEllipse(centre, radius, radius);
        }
    }

    void aurora()
    {
        // Overlapping upright streaks, each fading upwards, make a curtain.
        const auto hem = rollingLine(m_layer.size);
        // Streaks are 10 wide and 2 apart, so about five lie over each other at each place.
        for (double x = scene.left(); x < scene.right(); x += 2) {
            const double foot = hem(x);
            const double length = m_layer.height * roll(0.6, 1);
            m_painter.setBrush(shading(foot - length, foot));
            m_painter.drawEllipse(QRectF(x - 5, foot - length, 10, length));
        }
    }

    void hills()
    {
        const auto crest = rollingLine(m_layer.height);
        QPolygonF outline;
        for (double x = scene.left(); x <= scene.right(); x += 4)
            outline << QPointF(x, crest(x));
        fillLand(outline);

        // Whatever grows here keeps clear of the middle, where a figure stands.
        for (int plant = 0; plant < m_layer.count; ++plant) {
            // Even plants go right and odd ones left. For a size of 10 the nearest place is 58
            // from the middle.
            const double x = (plant % 2 == 0 ? 1 : -1) * roll(50 + m_layer.size * 0.8, scene.right());
            const double size = m_layer.size * roll(0.55, 1);
            // The foot of the drawing lies 12% of its size below the crest, so that it doesn't
            // float on a slope.
            m_drawing.render(&m_painter, QRectF(x - size / 2, crest(x) - size * 0.88, size, size));
        }
    }

    void peaks()
    {
        for (const double x : shuffledPlaces(0.55)) {
            const double height = m_layer.height * roll(0.55, 1) * valley(x);
            const double half = m_layer.width * roll(0.6, 0.85);
            // A jagged line from the summit down to the foot at `x + reach`. Each call rolls its
            // own offsets, so the three lines below differ but share the summit, as `joined`
            // needs.
            const auto slope = [&](double reach) {
                QPolygonF points{{x, -height}};
                for (const double part : {0.18, 0.34, 0.52, 0.75})
                    points << QPointF(x + reach * part + half * roll(-0.06, 0.06),
                                      -height * (1 - part + roll(-0.05, 0.05)));
                return points << QPointF(x + reach, 0);
            };
            // The face that looks away from the middle of the scene lies in shadow.
            const QPolygonF lit = slope(x < 0 ? half : -half);
            const QPolygonF shadowed = slope(x < 0 ? -half : half);
            const QPolygonF spine = slope(half * roll(-0.25, 0.25));
            m_painter.setBrush(shading(-m_layer.height, 0));
            // The whole mountain is painted first, and the shadow is then laid over the part
            // between spine and dark edge.
            m_painter.drawPolygon(joined(lit, shadowed));
            QLinearGradient shadow(0, -height, 0, 0);
            shadow.setStops({{0, QColor(6, 8, 30, 70)}, {1, QColor(6, 8, 30, 0)}});
            m_painter.setBrush(shadow);
            m_painter.drawPolygon(joined(spine, shadowed));
        }
        // Starts one unit above the base, so that no gap shows between the peaks and the ground.
        fillLand({{scene.left(), -1}, {scene.right(), -1}});
    }

    void billows()
    {
        m_painter.setBrush(shading(-m_layer.height, 0));
        for (const double x : shuffledPlaces(0.3)) {
            const double radius = m_layer.width * roll(0.25, 0.5);
            const double top = -m_layer.height * roll(0.6, 1) * valley(x);
            // The rectangle reaches two radii below the base, which puts its lower round corners
            // under the land painted afterwards. With a top of -100 and a radius of 40 it is 180
            // high and ends at 80.
            m_painter.drawRoundedRect(QRectF(x - radius, top, 2 * radius, 2 * radius - top), radius, radius);
        }
        fillLand({{scene.left(), 0}, {scene.right(), 0}});
    }

    void towers()
    {
        for (const double x : shuffledPlaces(0.6)) {
            const double half = m_layer.width * roll(0.3, 0.55);
            const double top = -m_layer.height * roll(0.4, 1) * valley(x);
            m_painter.setBrush(shading(-m_layer.height, 0));
            m_painter.drawRect(QRectF(x - half, top, 2 * half, -top));
            // The roof overhangs the walls by a fifth on each side and dips one unit into them,
            // which hides the seam.
            m_painter.drawPolygon(QPolygonF{{x - half * 1.2, top + 1},
                                            {x, top - m_layer.size * roll(0.7, 1)},
                                            {x + half * 1.2, top + 1}});
            for (int window = 0; window < m_layer.count; ++window) {
                // Windows stand in three columns, and the -1 centres their width of 2. Rows are 7
                // apart: a tower 100 high has rows 1 to 10, the lowest 70 below the top. The inner
                // `max` keeps the range valid for towers lower than 10.
                const QPointF corner{x + m_dice.between(-1, 1) * half / 2 - 1,
                                     top + 7 * m_dice.between(1, std::max(1, static_cast<int>(-top / 10)))};
                m_painter.fillRect(QRectF(corner, QSizeF(2, 3.5)), faded(QColor(0xffd98a), roll(0.2, 0.9)));
            }
        }
        fillLand({{scene.left(), -1}, {scene.right(), -1}});
    }

    void arcade()
    {
        // The path's even-odd fill cuts the arches out of the wall.
        QPainterPath wall;
        wall.addRect(scene.left(), -m_layer.height, scene.width(), m_layer.height + scene.height());
        // `size` is the thickness of the piers and of the wall above the arches. With a width of
        // 100 and a size of 20 an arch spans 80, from -40 to 40, and the next begins at 60.
        const double span = m_layer.width - m_layer.size;
        const double top = m_layer.size - m_layer.height;
        // Integer division rounds towards zero, so counts of 4 and 5 both give five arches, from
        // -2 to 2, and 0 still gives one.
        for (int arch = -m_layer.count / 2; arch <= m_layer.count / 2; ++arch) {
            const double left = arch * m_layer.width - span / 2;
            wall.moveTo(left, 0);
            // Starts at the left end of the circle and sweeps clockwise over the top. The path
            // adds the upright side from the ground by itself.
            wall.arcTo(left, top, span, span, 180, -180);
            wall.lineTo(left + span, 0);
            wall.closeSubpath();
        }
        m_painter.fillPath(wall, shading(-m_layer.height, 0));
    }

    void prop()
    {
        m_drawing.render(&m_painter, QRectF(-m_layer.size / 2, -m_layer.size, m_layer.size, m_layer.size));
    }

    // Relies on the list having at least one colour, which `readLayer` sees to.
    const QColor& colour() const { return m_layer.colours.first(); }

    double roll(double lowest, double highest) { return std::lerp(lowest, highest, double{m_dice.unit()}); }

    QLinearGradient shading(double top, double bottom) const
    {
        QLinearGradient gradient(0, top, 0, bottom);
        // A single colour would otherwise divide 0 by 0. Three colours land at 0, 0.5 and 1.
        const double last = std::max<double>(1, static_cast<double>(m_layer.colours.size() - 1));
        for (int stop = 0; stop < m_layer.colours.size(); ++stop)
            gradient.setColorAt(stop / last, m_layer.colours[stop]);
        return gradient;
    }

    /// Land sinks towards the middle, so that it frames what stands there.
    static double valley(double x) { return std::min(1.0, 0.5 + std::abs(x) / 320); }

    /// A gentle wave between 0 and that height above it.
    std::function<double(double)> rollingLine(double height)
    {
        constexpr double turn = 2 * std::numbers::pi;
        // The phases are rolled once and kept in the function, so the same x gives the same height
        // again. `hills` needs this to set its plants on the crest that it has just drawn.
        return
            [height, pace = turn / m_layer.width, swell = roll(0, turn), ripple = roll(0, turn)](double x) {
                const double wave =
                    0.5 + 0.35 * std::sin(x * pace + swell) + 0.15 * std::sin(x * pace * 2.3 + ripple);
                // `hypot` rounds off the sharp bend that `valley` has at the middle: at x = 0 the
                // factor is 0.5 + 60 / 320, about 0.69.
                return -height * wave * valley(std::hypot(x, 60));
            };
    }

    /// Places across the scene, about that share of the layer's width apart, in an order that overlaps them
    /// irregularly.
    QList<double> shuffledPlaces(double spacing)
    {
        QList<double> places;
        // At least 1, so that the loop moves on even when the layer has no width.
        const double step = std::max(1.0, m_layer.width * spacing);
        for (double x = scene.left(); x < scene.right() + step; x += step * roll(0.7, 1.3))
            places.insert(m_dice.between(0, static_cast<int>(places.size())), x);
        return places;
    }

    /// The shape between two lines that start at one point.
    static QPolygonF joined(QPolygonF one, const QPolygonF& other)
    {
        // Reversed, the first line ends at the shared point where the other begins, so the outline
        // doesn't cross itself.
        std::ranges::reverse(one);
        return one + other;
    }

    void fillLand(QPolygonF outline)
    {
        // The outline must run from left to right, because it is closed through the bottom right
        // corner and then the bottom left. Going down by the scene's whole height covers the
        // ground below a raised layer as well.
        outline << QPointF(scene.right(), scene.height()) << QPointF(scene.left(), scene.height());
        m_painter.setBrush(shading(-m_layer.height, 0));
        m_painter.drawPolygon(outline);
    }

    QPainter& m_painter;
    const BackdropLayer& m_layer;
    // The look depends on the order of the rolls: one more roll in a shape changes everything that
    // it draws afterwards.
    SeededRandom m_dice;
    QSvgRenderer m_drawing;
};

} // namespace

// False for an unknown scene or a layer that can't be painted; layers painted before it stay. The
// painter comes back with its transform, pen and brush changed.
bool paintBackdrop(QPainter& painter, QSizeF size, const QString& name)
{
    const QList<BackdropLayer> layers = backdropLayers(name);
    // The larger of two needs: showing the stage and leaving no edge bare. At 800 by 600 the stage
    // asks for 2 and wins. At 1600 by 300 it asks for 1, but the width needs 1600 / 800 = 2, so
    // part of the stage's height is cut off.
    const double scale = std::max({std::min(size.width() / stage.width(), size.height() / stage.height()),
                                   size.width() / scene.width(), size.height() / scene.height()});
    painter.setRenderHint(QPainter::Antialiasing);
    for (const BackdropLayer& layer : layers) {
        for (const double side : layer.mirrored ? QList{1.0, -1.0} : QList{1.0}) {
            // Replaces the transform instead of adding to it, which clears what the last layer
            // did. The mirrored pass gets fresh dice from the same seed, so both halves match.
            painter.setTransform({side * scale, 0, 0, scale, size.width() / 2, size.height()});
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::NoBrush);
            if (!LayerPainter(painter, layer).paint())
                return false;
        }
    }
    return !layers.isEmpty();
}

} // namespace kinetra
