/*
 * Applies the chosen way of hardening the plan and reports the change, so that the quest can be
 * redrawn.
 */
#include "training/quest/HardeningChoice.h"

#include "training/rules/Hardening.h"

namespace kinetra {

void HardeningChoice::NextExercise()
{
    conclude(moveExercisesOn(record(), now()), ReachAdvMax);
}

void HardeningChoice::IncreaseReps()
{
    conclude(addFiveRepetitions(record(), now()), Reps200);
}

void HardeningChoice::ImNotReadyYet()
{
    // Clearing the flag drops the offer, so LevelUpReward() will not bring it back.
    record().LevelUpReward = false;
    LevelUpPopUp = false;
}

void HardeningChoice::conclude(bool changed, Cue& refusal)
{
    // A refusal leaves the panel open for the other choice.
    if (!changed)
        return refusal.fire();
    LevelUpPopUp = false;
    Q_EMIT planChanged();
}

} // namespace kinetra
