/*
 * Shows the enemy and plays a strike back as falling health. The run has already changed when
 * drain starts, so the caller calls show with the run afterwards to bring up the current enemy and
 * count.
 */
#include "world/EventStage.h"

#include "core/Numbers.h"

namespace kinetra {

void EventStage::show(const EventRun& run)
{
    show(run.enemy(), run.enemyHealth());
    EnemiesKilledCountText = run.totals().EnemiesKilled;
}

Routine EventStage::drain(std::vector<EventBlow> blows, int damage)
{
    // Damage of 250 falls by 2 every 10 ms. The minimum of 1 keeps the loop moving for damage
    // below 100.
    const int step = std::max(damage / 100, 1);
    for (const EventBlow& blow : blows) {
        for (int health = blow.healthBefore; health > blow.healthAfter; health -= step) {
            show(*blow.enemy, health);
            co_await wait(10ms);
        }
        // Steps may not land on the final health, so it is shown exactly.
        show(*blow.enemy, blow.healthAfter);
        if (blow.healthAfter == 0) {
            EnemiesKilledCountText = saturated(std::int64_t{*EnemiesKilledCountText} + 1);
            enemyKilled.fire();
        }
        co_await wait(100ms);
    }
}

void EventStage::show(const Enemy& enemy, int health)
{
    EnemyNameText = enemy.EnemyName + " [" + outOf(health, enemy.EnemyHealth) + ']';
    EnemyHealthBar = progress(health, enemy.EnemyHealth);
    HealthPercentage = formatted(percent(asFloat(health) / asFloat(enemy.EnemyHealth))) + '%';
    figure = enemy.enemyFigure;
    colour = enemy.colour;
    figureWidth = enemy.x;
    figureHeight = enemy.y;
}

} // namespace kinetra
