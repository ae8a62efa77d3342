#pragma once

#include "shell/Controller.h"

namespace kinetra {

/// The choice, at every fifth level, of how to harden the daily plan.
class HardeningChoice : public Controller {
    KINETRA_COMPONENT
    KINETRA_SHOWN(bool, LevelUpPopUp)
    KINETRA_CUE(ReachAdvMax)
    KINETRA_CUE(Reps200)

public:
    using Controller::Controller;

    /// Offers the choice if one is pending.
    void LevelUpReward() { LevelUpPopUp = record().LevelUpReward; }

    Q_INVOKABLE void NextExercise();
    Q_INVOKABLE void IncreaseReps();
    Q_INVOKABLE void ImNotReadyYet();

Q_SIGNALS:
    void planChanged();

private:
    void conclude(bool changed, Cue& refusal);
};

} // namespace kinetra
