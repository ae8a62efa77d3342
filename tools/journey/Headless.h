#pragma once

#include <QAbstractAnimation>
#include <QStringList>
#include <QVariantAnimation>

#include <chrono>

namespace kinetra::journey {

enum class Drawing {
    /// Only when `Screen::draw` is called, which is much faster.
    OnRequest,
    ByItself,
};

/// Sets Qt up to draw without a display, and starts collecting its warnings. Call it before the application
/// is made.
void goHeadless(Drawing drawing = Drawing::OnRequest);

/// The warnings since the last call, apart from those of the game's own log.
QStringList takeWarnings();

/// Runs every animation on a clock that is turned by hand.
class TurnedAnimations final : private QAnimationDriver {
public:
    TurnedAnimations();

    void turn(std::chrono::milliseconds span);

private:
    qint64 elapsed() const override { return m_elapsed; }

    qint64 m_elapsed = 0;
    // With only pauses running, Qt would put the driver aside for a real timer.
    QVariantAnimation m_keepAwake;
};

} // namespace kinetra::journey
