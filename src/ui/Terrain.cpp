/*
 * Traces a random skyline as one left-to-right line of points. outlineOf builds a throwaway
 * Tracer, whose trace repeats the chosen landform until the line passes the width. Each landform
 * starts at the last point of m_line and appends its own, so m_line is both the result and the
 * cursor. Heights grow upwards from 0.
 */
#include "ui/Terrain.h"

#include <cmath>
#include <numbers>

namespace kinetra {
namespace {

using std::numbers::pi;

/// Traces an outline from left to right, one landform at a time.
class Tracer {
public:
    Tracer(double width, double height, Random& random) : m_width(width), m_height(height), m_random(random)
    {
    }

    QPolygonF trace(Terrain terrain) &&
    {
        // Starts 10 to 70 units left of zero, so that the left edge cuts into a landform instead
        // of showing its beginning.
        m_line << QPointF(-roll(10, 70), 0);
        // Ends only because each landform moves the last point to the right; a new one must do so
        // even when the height is 0. The last landform may run past the width.
        while (m_line.last().x() < m_width)
            addLandform(terrain);
        return std::move(m_line);
    }

private:
    void addLandform(Terrain terrain)
    {
        switch (terrain) {
        case Terrain::Peaks: return addPeak();
        case Terrain::Hills: return addSwell(0.5);
        case Terrain::Dunes: return addSwell(0.72);
        case Terrain::Pines: return addPine();
        case Terrain::Spikes: return addSpike();
        case Terrain::Billows: return addBillow();
        case Terrain::Towers: return addTower();
        case Terrain::Wall: return addMerlon();
        }
    }

    void addPeak()
    {
        // Two passes: up to a summit, then down to a saddle. At a height of 100 these lie at 60 to
        // 100 and at 0 to 35.
        for (const auto& [lowest, highest] : {std::pair{0.6, 1.0}, {0.0, 0.35}}) {
            const double level = tall(lowest, highest);
            const QPointF from = m_line.last();
            // The run grows with the climb, which keeps slopes alike: from 20 up to 80 with a roll
            // of 1 takes 66 units. The 6 keeps the line moving when both levels are equal.
            addCrags({from.x() + std::abs(level - from.y()) * roll(0.8, 1.3) + 6, level}, 3);
        }
    }

    // Halves the stretch again and again and shifts each midpoint up or down by at most a fifth of
    // the stretch's width. Depth 3 gives 8 points, the last exactly at the target.
    void addCrags(QPointF to, int depth)
    {
        if (depth == 0) {
            m_line << to;
            return;
        }
        // Read before the recursion, which moves the last point; the second half then starts from
        // the shifted midpoint.
        const QPointF from = m_line.last();
        addCrags((from + to) / 2 + QPointF(0, (to.x() - from.x()) * roll(-0.2, 0.2)), depth - 1);
        addCrags(to, depth - 1);
    }

    /// The crest lies at this share of the swell's length.
    void addSwell(double crest)
    {
        const double length = roll(170, 290);
        addSlope(length * crest, tall(0.6, 1));
        addSlope(length * (1 - crest), tall(0, 0.3));
    }

    // Follows half a cosine wave, level at both ends, so that neighbouring slopes join without a
    // kink.
    void addSlope(double length, double level)
    {
        const QPointF from = m_line.last();
        for (int step = 1; step <= curveSteps; ++step) {
            const double share = double(step) / curveSteps;
            m_line << from + QPointF(length * share, (level - from.y()) * (1 - std::cos(pi * share)) / 2);
        }
    }

    void addPine()
    {
        const double size = tall(0.45, 1) * clearing();
        const double half = size * 0.26 + 1;
        // The left foot lands on the current x and the right foot on the next tree's start. A size
        // of 100 gives a half width of 27 and feet at height 10.
        const double middle = m_line.last().x() + half;
        // One flank, from the foot to the tip, as shares of the half width and of the size.
        QPolygonF flank{{{1, 0.1}, {0.5, 0.36}, {0.76, 0.34}, {0.28, 0.64}, {0.48, 0.62}, {0, 1}}};
        for (const QPointF& point : flank)
            m_line << QPointF(middle - point.x() * half, point.y() * size);
        std::ranges::reverse(flank);
        for (const QPointF& point : flank)
            m_line << QPointF(middle + point.x() * half, point.y() * size);
    }

    void addSpike()
    {
        const double size = tall(0.2, 1) * clearing();
        const double half = size * roll(0.14, 0.24) + 4;
        advance(half * 0.6, size * 0.35);
        advance(half * 0.4, size);
        advance(half * 0.45, size * 0.3);
        advance(half * 0.55, tall(0, 0.08));
    }

    void addBillow()
    {
        // An arc from 18 to 162 degrees, laid over a straight rise. The sine part is 0 at both
        // ends, so the billow ends exactly at its rolled level. A radius of 20 spans 40 units and
        // bulges about 11.
        const QPointF from = m_line.last();
        const double radius = roll(12, 34);
        const double rise = tall(0, 0.6) - from.y();
        for (int step = 1; step <= curveSteps; ++step) {
            const double angle = pi * (0.1 + 0.8 * step / curveSteps);
            const double share = (std::cos(pi * 0.1) - std::cos(angle)) / (2 * std::cos(pi * 0.1));
            m_line << from + QPointF(2 * radius * share,
                                     rise * share + radius * 0.8 * (std::sin(angle) - std::sin(pi * 0.1)));
        }
    }

    void addTower()
    {
        const double size = tall(0.3, 1) * clearing();
        const double width = roll(14, 30);
        advance(0, size * 0.88);
        advance(width * 0.2, size * 0.88);
        advance(0, size);
        advance(width * 0.6, size * roll(0.92, 1.04));
        advance(0, size * 0.88);
        advance(width * 0.2, size * 0.88);
        advance(0, size * 0.25);
        advance(roll(1, 7), size * 0.25);
    }

    void addMerlon()
    {
        // Nothing is rolled, so the teeth are regular: a height of 10 gives teeth 17 wide and gaps
        // of 11.
        advance(0, m_height);
        advance(m_height * 1.6 + 1, m_height);
        advance(0, 0);
        advance(m_height + 1, 0);
    }

    /// Tall things shrink towards the middle, where the enemy stands.
    double clearing() const
    {
        // 0.35 in the middle, 0.77 at three quarters of the width, and 1 near the edges.
        return 0.35 + 0.65 * std::min(1.0, std::abs(2 * m_line.last().x() / m_width - 1) * 1.3);
    }

    void advance(double distance, double level) { m_line << QPointF(m_line.last().x() + distance, level); }
    double tall(double lowest, double highest) { return m_height * roll(lowest, highest); }
    double roll(double lowest, double highest) { return std::lerp(lowest, highest, double(m_random.unit())); }

    static constexpr int curveSteps = 20;

    double m_width;
    double m_height;
    Random& m_random;
    QPolygonF m_line;
};

} // namespace

QPolygonF outlineOf(Terrain terrain, double width, double height, Random& random)
{
    return Tracer(width, height, random).trace(terrain);
}

} // namespace kinetra
