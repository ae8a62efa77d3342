#pragma once

#include "fight/RunComponent.h"

namespace kinetra {

/// The enemy at hand: its figure, its health and its card, and the alert that announces a boss.
class EnemyPanel : public RunComponent {
    KINETRA_COMPONENT
    KINETRA_SHOWN(QString, EnemyName)
    KINETRA_SHOWN(QString, EnemyRank)
    KINETRA_SHOWN(QString, EnemyDescription)
    KINETRA_SHOWN(QString, EnemyDamageDesc)
    KINETRA_SHOWN(QString, EnemyHealthDesc)
    KINETRA_SHOWN(QString, EnemySpeedDesc)
    KINETRA_SHOWN(QString, EnemyCountText)
    KINETRA_SHOWN(QString, EnemyHealthText)
    KINETRA_SHOWN(double, EnemyHealthSlider)
    KINETRA_SHOWN(bool, IsBossText)
    KINETRA_SHOWN(QString, figure)
    KINETRA_SHOWN(QString, colour)
    /// The figure's size, in percent.
    KINETRA_SHOWN(int, figureWidth)
    KINETRA_SHOWN(int, figureHeight)
    KINETRA_SHOWN(bool, isFirst)
    KINETRA_SHOWN(bool, BossAlertScreen)
    KINETRA_SHOWN(QString, bossTextBox)
    KINETRA_CUE(arrived)

public:
    using RunComponent::RunComponent;

    /// Keeps a boss's alert back while something else has the stage.
    void holdAlert(bool held) { m_alertHeld = held; }

protected:
    void frame() override;

private:
    void introduce();
    void dropAlert();
    Routine BossLevelThreat();

    int m_introduced = -1;
    bool m_alertHeld = false;
    Routine m_alert;
};

} // namespace kinetra
