#pragma once

#include "journey/World.h"

#include <QHash>
#include <QSet>

namespace kinetra::soak {

/// A player with no plan, who favours the controls pressed least so far, and checks the game after every
/// press.
class Monkey {
public:
    Monkey(journey::World& world, Random& random) : m_world(world), m_random(random) {}

    /// Fails if nothing can be pressed for a long time, or if a scene is never left.
    void press();

    /// For so many presses it takes its time, and leaves the scene or a friend only if there is nothing else
    /// to do. Left to itself it would never sit through an event or a race.
    void linger(int presses) { m_lingering = presses; }
    bool isLingering() const { return m_lingering > 0; }

    /// The scenes that it has pressed in.
    const QSet<int>& scenesReached() const { return m_reached; }
    /// The latest presses, oldest first.
    const QStringList& trail() const { return m_trail; }

    /// Call this after moving the game to another scene behind the monkey's back.
    void loseTrack()
    {
        m_scene = -1;
        m_lingering = 0;
    }

private:
    QQuickItem* choose(bool mayLeave);
    QString keyOf(const QQuickItem& control) const;
    void followScene();
    void checkRecord() const;

    journey::World& m_world;
    Random& m_random;
    int m_scene = -1;
    int m_pressesInScene = 0;
    int m_lingering = 0;
    QHash<QString, int> m_timesPressed;
    QSet<int> m_reached;
    QStringList m_trail;
};

} // namespace kinetra::soak
