#pragma once

#include "fight/RunComponent.h"

namespace kinetra {

/// What the run yields: the loot so far, the capture, and the popups of victory and defeat.
class RunOutcome : public RunComponent {
    KINETRA_COMPONENT
    /// Equipment first, then consumables.
    KINETRA_ROWS(loot)

    KINETRA_SHOWN(bool, AttemptSummon)
    KINETRA_SHOWN(bool, SummonPopUp)
    KINETRA_SHOWN(bool, SuccessPopUp)
    KINETRA_SHOWN(bool, FailedPopUp)
    /// While the boss struggles against an attempt.
    KINETRA_SHOWN(bool, binding)
    KINETRA_SHOWN(bool, Summoned)
    KINETRA_SHOWN(QString, SummonChance)
    KINETRA_SHOWN(int, Attempts)

    KINETRA_SHOWN(bool, FinishPopUp)
    KINETRA_SHOWN(QString, MoneyEarned)
    KINETRA_SHOWN(QString, XPEarned)
    KINETRA_SHOWN(QString, GemsEarned)

    KINETRA_SHOWN(bool, FailPopUp)
    KINETRA_SHOWN(QString, Reason)
    KINETRA_SHOWN(QString, MoneyLost)
    KINETRA_SHOWN(QString, XPLost)

public:
    using RunComponent::RunComponent;

    Q_INVOKABLE void SummonClicked();

protected:
    void frame() override;

private:
    void showLoot();
    void SummonBoss();
    Routine SummonButton();
    void showEarnings();
    void showLosses();

    DungeonRunState m_shown = DungeonRunState::NotSetUp;
};

} // namespace kinetra
