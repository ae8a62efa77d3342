/*
 * Paints a scenery as layers, from the sky at the back to the motes in front. The entry function
 * scales and flips the painter so that the layers can work in scene units with y pointing up, and
 * widens the view instead of distorting it. Layers that scatter things restart a shared random
 * generator from the scenery's name, so the same scenery at the same proportions comes out alike
 * each time. It expects at least two sky colours, two ridges and known drawings, as the loader
 * demands.
 */
#include "ui/SceneryPainter.h"

#include "ui/Painting.h"

#include <QtMath>

namespace kinetra {
namespace {

/// At least this much of a scenery is always in view.
constexpr QSizeF smallestView(400, 270);

// The result is opaque, whatever the opacity of the two colours.
QColor mix(const QColor& from, const QColor& to, float share)
{
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), share),
                            std::lerp(from.greenF(), to.greenF(), share),
                            std::lerp(from.blueF(), to.blueF(), share));
}

QLinearGradient fade(QPointF from, const QColor& first, QPointF to, const QColor& last)
{
    QLinearGradient gradient(from, to);
    gradient.setStops({{0, first}, {1, last}});
    return gradient;
}

// The distances are half extents: 190 across makes an area 380 wide.
QRectF around(QPointF centre, double across, double up)
{
    return {centre - QPointF(across, up), centre + QPointF(across, up)};
}

/// Paints from back to front, with the origin at the bottom left and y pointing up.
class SceneryPainter {
public:
    // The light's place uses m_width, so that member must stay declared before m_light. Only the
    // light's x is a share; its y is already in scene units.
    SceneryPainter(QPainter& painter, const Scenery& scenery, QSizeF view)
        : m_painter(painter), m_scenery(scenery), m_width(view.width()), m_height(view.height()),
          m_horizon(scenery.ridges.front().y), m_light(scenery.light.x * m_width, scenery.light.y)
    {
    }

    void paint()
    {
        paintSky();
        paintStars();
        paintLight();
        paintWeather();
        for (std::size_t index = 0; index < m_scenery.ridges.size(); ++index)
            paintRidge(index);
        paintMotes();
    }

private:
    void paintSky()
    {
        // Three colours land at 0, 0.5 and 1, from the top edge down to the foot of the first
        // ridge. Below that the last colour simply goes on.
        QLinearGradient sky(0, m_height, 0, m_horizon);
        for (double position = 0; const Tint& colour : m_scenery.sky)
            sky.setColorAt(position++ / double(m_scenery.sky.size() - 1), colour);
        m_painter.fillRect(QRectF(0, 0, m_width, m_height), sky);
    }

    void paintStars()
    {
        restartDice();
        for (int star = 0; star < inView(m_scenery.stars); ++star) {
            // The root crowds the stars towards the top: a throw of 0.25 lands halfway up.
            // Squaring the altitude again for the opacity lets them fade out near the horizon.
            const double altitude = std::sqrt(roll(0, 1));
            // The fourth power keeps most stars small: a throw of 0.5 adds only 0.06 to the
            // radius.
            const double radius = 0.4 + std::pow(roll(0, 1), 4);
            m_painter.setBrush(faded(Qt::white, altitude * altitude * roll(0.3, 1)));
            m_painter.drawEllipse({roll(0, m_width), std::lerp(m_horizon, m_height, altitude)}, radius,
                                  radius);
        }
    }

    void paintLight()
    {
        const Light& light = m_scenery.light;
        paintGlow(m_painter, around(m_light, 190, 160), faded(light.colour, 0.3));
        paintGlow(m_painter, around(m_light, light.radius * 2.4, light.radius * 2.4),
                  faded(light.colour, 0.6));
        // With y pointing up, adding the reach gives the top of the disc, which is the paler end.
        const QPointF reach(0, light.radius);
        m_painter.setBrush(
            fade(m_light + reach, mix(light.colour, Qt::white, 0.65F), m_light - reach, light.colour));
        m_painter.drawEllipse(m_light, light.radius, light.radius);
    }

    void paintWeather()
    {
        restartDice();
        switch (m_scenery.weather) {
        case Weather::Clear: return;
        case Weather::Clouds: return paintClouds();
        case Weather::Rays: return paintRays();
        case Weather::Aurora: return paintAurora();
        case Weather::Cave: return paintRoof();
        }
    }

    void paintClouds()
    {
        const QColor colour = mix(m_scenery.sky.back(), m_scenery.light.colour, 0.4F);
        for (int cloud = 0; cloud < inView(12); ++cloud) {
            // Braces evaluate from left to right, which fixes the order of the two throws.
            // Function arguments would leave it to the compiler, and the picture could differ
            // between platforms.
            const QPointF centre{roll(0, m_width), std::lerp(m_horizon + 50, m_height, roll(0, 0.8))};
            const double length = roll(60, 150);
            paintGlow(m_painter, around(centre, length, length * 0.07), faded(colour, roll(0.15, 0.4)));
        }
    }

    void paintRays()
    {
        constexpr int rays = 16;
        constexpr double reach = 330;
        for (int ray = 0; ray < rays; ++ray) {
            // Each ray starts in the first half of its own slice of 22.5 degrees, so ray 3 lies
            // between 67.5 and 78.75 and no two start at the same angle.
            const double angle = 360.0 * (ray + roll(0, 0.5)) / rays;
            const auto tip = [&](double turn) {
                return m_light + QLineF::fromPolar(reach, angle + turn).p2();
            };
            const QColor colour = faded(m_scenery.light.colour, roll(0.08, 0.2));
            // Fading to the same colour at no opacity hides the flat end of the triangle.
            m_painter.setBrush(fade(m_light, colour, tip(0), faded(colour, 0)));
            const double spread = roll(2, 5);
            m_painter.drawPolygon(QPolygonF{{m_light, tip(-spread), tip(spread)}});
        }
    }

    /// Curtains of light, each a row of upright glows along a wave.
    void paintAurora()
    {
        for (const double altitude : {0.5, 0.72}) {
            const double phase = roll(0, 6);
            // Glows reach 11 to each side but stand 7 apart, so they overlap into a curtain.
            // Starting and ending 10 outside the view keeps its ends out of sight.
            for (double x = -10; x < m_width + 10; x += 7) {
                const double y = std::lerp(m_horizon, m_height, altitude) + 22 * std::sin(x / 62 + phase);
                const double length = roll(24, 46);
                // The opacity swings between 0.05 and 0.21 along the curtain.
                paintGlow(m_painter, around({x, y + length / 2}, 11, length),
                          faded(m_scenery.light.colour, 0.13 + 0.08 * std::sin(x / 45 - phase)));
            }
        }
    }

    void paintRoof()
    {
        m_painter.save();
        // Moves the origin to the top edge and turns y downwards, so that ordinary land hangs from
        // the roof.
        m_painter.translate(0, m_height);
        m_painter.scale(1, -1);
        // The longer, fainter row comes first and the shorter one in the near colour covers its
        // base. In a view 270 high, the first gets an outline 97 high that begins 18 below the
        // edge.
        for (const auto& [length, depth] : {std::pair{0.36, 0.45F}, {0.22, 1.0F}}) {
            m_painter.setBrush(mix(m_scenery.far, m_scenery.near, depth));
            paintLand(Terrain::Spikes, length * 50, length * m_height);
        }
        m_painter.restore();
    }

    void paintRidge(std::size_t index)
    {
        const Ridge& ridge = m_scenery.ridges[index];
        // Three ridges get the depths 0, 0.5 and 1, from the far colour to the near one.
        const float depth = float(index) / float(m_scenery.ridges.size() - 1);
        const QColor colour = mix(m_scenery.far, m_scenery.near, depth);

        // Silhouettes go before their own land, which then hides their feet.
        for (const Silhouette& silhouette : ridge.silhouettes)
            paintSilhouette(silhouette, colour);

        // Mist gathers at the foot of a ridge, which sets off the next one. The nearest has none.
        const QColor foot = mix(colour, m_scenery.sky.back(), 0.5F * std::sqrt(1 - depth));
        // The mist takes half of the foot's colour on the farthest ridge, a quarter at a depth of
        // 0.75 and none at 1.
        m_painter.setBrush(fade({0, ridge.y + ridge.height * 0.5}, colour, {0, ridge.y - 45}, foot));
        restartDice(index);
        paintLand(ridge.terrain, ridge.y, ridge.height);
    }

    void paintLand(Terrain terrain, double y, double height)
    {
        QPolygonF land = outlineOf(terrain, m_width, height, m_random).translated(0, y);
        // Closes the outline one unit below the view, so that the smoothed bottom edge stays out
        // of sight.
        land << QPointF(land.last().x(), -1) << QPointF(land.first().x(), -1);
        // Winding fill leaves no holes where an outline crosses itself in the same direction.
        m_painter.drawPolygon(land, Qt::WindingFill);
    }

    void paintSilhouette(const Silhouette& silhouette, const QColor& colour)
    {
        m_painter.save();
        m_painter.translate(silhouette.x * m_width, silhouette.y);
        // Only x keeps the sign, so a size of -40 mirrors the drawing but leaves it upright. The
        // negative y undoes the flipped view, as SVG counts downwards.
        m_painter.scale(silhouette.size, -std::abs(silhouette.size));
        // This unit square has the origin at the middle of its bottom edge, so the drawing stands
        // on its point: at size 40 it reaches 20 to each side and 40 up.
        paintDrawing(m_painter, *findDrawing(silhouette.icon), {-0.5, -1, 1, 1}, colour);
        m_painter.restore();
    }

    void paintMotes()
    {
        // The number after the last ridge's index gives the motes throws of their own.
        restartDice(m_scenery.ridges.size());
        for (int mote = 0; mote < inView(m_scenery.motes); ++mote) {
            const QPointF centre{roll(0, m_width), m_height * roll(0.05, 0.75)};
            const double radius = roll(0.6, 1.6);
            const QColor colour = faded(m_scenery.light.colour, roll(0.25, 0.85));
            paintGlow(m_painter, around(centre, radius * 4, radius * 4), faded(colour, 0.3));
            m_painter.setBrush(colour);
            m_painter.drawEllipse(centre, radius, radius);
        }
    }

    /// Each layer has its own throws, so that a designer can change one and keep the others.
    void restartDice(std::size_t layer = 0)
    {
        // The factor leaves 100 layer numbers to each checksum before they would run into those of
        // the next. Renaming a scenery changes its throws.
        m_random.reseed(qChecksum(m_scenery.name.toUtf8()) * std::size_t{100} + layer);
    }
    double roll(double lowest, double highest) { return std::lerp(lowest, highest, double(m_random.unit())); }
    /// Counts are given for the narrowest view.
    int inView(int count) const { return qCeil(count * m_width / smallestView.width()); }

    QPainter& m_painter;
    const Scenery& m_scenery;
    double m_width;
    double m_height;
    double m_horizon;
    QPointF m_light;
    SeededRandom m_random{0};
};

} // namespace

void paintScenery(QPainter& painter, const Scenery& scenery, QSizeF size)
{
    // The smaller scale wins, so the spare room shows more of the scene: 1000 by 540 gives a scale
    // of 2 and a view of 500 by 270.
    const double scale = std::min(size.width() / smallestView.width(), size.height() / smallestView.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Layers set only brushes and count on there being no outline.
    painter.setPen(Qt::NoPen);
    painter.translate(0, size.height());
    painter.scale(scale, -scale);
    SceneryPainter(painter, scenery, size / scale).paint();
    painter.restore();
}

} // namespace kinetra
