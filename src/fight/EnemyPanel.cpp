/*
 * Polls the run each frame and fills the enemy's card once per enemy, while the health text and
 * bar are refreshed every time. A boss also starts an alert routine, which waits while holdAlert
 * keeps it back. The alert is dropped as soon as the enemy is down or the run is decided.
 */
#include "fight/EnemyPanel.h"

#include "core/Numbers.h"

namespace kinetra {

void EnemyPanel::frame()
{
    if (run().state() == DungeonRunState::NotSetUp)
        return;
    // Stores the new index and compares the old one with it. m_introduced starts at -1, so enemy 0
    // is introduced too. This has to come before the health text, which uses the name set there.
    if (std::exchange(m_introduced, run().currentEnemy()) != run().currentEnemy())
        introduce();

    const Encounter& encounter = run().encounter();
    // A last blow can take health below 0; the panel then shows 0.
    const int health = std::max(encounter.EnemyCurrentHealth, 0);
    EnemyHealthText = *EnemyName + " [" + outOf(health, encounter.enemyHealth) + ']';
    EnemyHealthSlider = progress(health, encounter.enemyHealth);
    if (encounter.isEnemyDown() || !run().isUndecided())
        dropAlert();
}

void EnemyPanel::introduce()
{
    const Encounter& encounter = run().encounter();
    const Enemy& enemy = *encounter.enemy;
    EnemyName = enemy.EnemyName;
    EnemyRank = enemy.Rank;
    EnemyDescription = enemy.EnemyDescription;
    EnemyDamageDesc = QString("DAMAGE = %1").arg(encounter.enemyDamage);
    EnemyHealthDesc = QString("HEALTH = %1").arg(encounter.enemyHealth);
    EnemySpeedDesc = QString("DODGE CHANCE = %1% (SPEED : %2)")
                         .arg(encounter.enemyDodgeChance())
                         .arg(encounter.EnemySpeed);
    EnemyCountText = outOf(run().currentEnemy() + 1, saturated(std::ssize(run().enemies())));
    IsBossText = enemy.enemyType == Enemy::EnemyType::Boss;
    figure = enemy.enemyFigure;
    colour = enemy.colour;
    figureWidth = enemy.x;
    figureHeight = enemy.y;
    isFirst = run().currentEnemy() == 0;
    arrived.fire();

    // Ends an alert left from the previous enemy before a new one can start.
    dropAlert();
    if (IsBossText)
        m_alert = BossLevelThreat();
}

void EnemyPanel::dropAlert()
{
    // Cancelling alone would leave the screen up, because the routine hides it only in its last
    // step.
    m_alert.cancel();
    BossAlertScreen = false;
}

Routine EnemyPanel::BossLevelThreat()
{
    co_await until([this] { return !m_alertHeld; });

    bossTextBox = QString();
    BossAlertScreen = true;
    co_await wait(500ms);
    const QString warning = "WARNING\r\nBOSS LEVEL ENEMY DETECTED";
    // Types the 34 characters one by one, about 1.7 s; with the pauses around it the alert lasts
    // some 3 s.
    for (const QChar letter : warning) {
        bossTextBox = *bossTextBox + letter;
        co_await wait(50ms);
    }
    co_await wait(800ms);
    BossAlertScreen = false;
}

} // namespace kinetra
