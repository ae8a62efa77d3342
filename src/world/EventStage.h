#pragma once

#include "shell/Controller.h"
#include "world/rules/EventRun.h"

namespace kinetra {

/// Shows the realm's enemy and the blows that it takes. It only tells what the run has already counted.
class EventStage : public Controller {
    KINETRA_COMPONENT
    KINETRA_SHOWN(QString, EnemyNameText)
    KINETRA_SHOWN(double, EnemyHealthBar)
    KINETRA_SHOWN(QString, HealthPercentage)
    KINETRA_SHOWN(int, EnemiesKilledCountText)
    KINETRA_SHOWN(QString, figure)
    KINETRA_SHOWN(QString, colour)
    KINETRA_SHOWN(int, figureWidth)
    KINETRA_SHOWN(int, figureHeight)
    KINETRA_CUE(enemyKilled)

public:
    using Controller::Controller;

    void show(const EventRun& run);

    /// Drains the bar through the blows of a set, which takes under five seconds whatever the damage.
    Routine drain(std::vector<EventBlow> blows, int damage);

private:
    void show(const Enemy& enemy, int health);
};

} // namespace kinetra
