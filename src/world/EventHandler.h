#pragma once

#include "world/EventFinish.h"
#include "world/EventStage.h"

namespace kinetra {

/// The event realm: nine timed sets, each followed by a rest in which its repetitions become damage.
class EventHandler : public Controller {
    KINETRA_COMPONENT
    /// False if the record names no event that can be played.
    KINETRA_SHOWN(bool, hasRun)
    KINETRA_SHOWN(QString, backdrop)
    KINETRA_SHOWN(QString, CountType)
    KINETRA_SHOWN(bool, EventLive)

    KINETRA_SHOWN(int, CurrentSet)
    KINETRA_SHOWN(QString, ExerciseTypeText)
    /// The exercise that follows this rest, if any does.
    KINETRA_SHOWN(QString, nextExercise)
    KINETRA_SHOWN(bool, RestBox)
    KINETRA_SHOWN(int, TimeLeft)
    KINETRA_SHOWN(double, timeShare)
    KINETRA_SHOWN(QString, TimeRemainingText)
    /// "0:59"
    KINETRA_SHOWN(QString, clockFace)
    KINETRA_SHOWN(int, RepsAchieved)
    KINETRA_SHOWN(bool, ConfirmButton)
    KINETRA_SHOWN(bool, SkipButton)

    KINETRA_SHOWN(QString, DamageDoneText)
    KINETRA_SHOWN(QString, DamageBonusText)
    /// Whether the damage that is shown is the hero's, or else the enemy's answer.
    KINETRA_SHOWN(bool, heroStrikes)
    KINETRA_SHOWN(bool, enemyStrikes)

    KINETRA_SHOWN(bool, FailedPopUp)
    KINETRA_SHOWN(bool, leavePopUp)
    KINETRA_CHILD(kinetra::EventStage, stage)
    KINETRA_CHILD(kinetra::EventFinish, finish)

public:
    EventHandler(const Shell& shell, const Catalogue& catalogue);

    Q_INVOKABLE void IncreaseDecreaseReps(int Amount);
    Q_INVOKABLE void ConfirmRepsButton();
    Q_INVOKABLE void SkipRest();
    Q_INVOKABLE void CloseFailed() { FailedPopUp = false; }
    Q_INVOKABLE void OpenLeave() { leavePopUp = true; }
    Q_INVOKABLE void CloseLeave() { leavePopUp = false; }

protected:
    void start() override;
    void frame() override;
    void closing() override;

private:
    Routine GameLoop();
    void beginExercise(int set);
    void beginRest();
    Routine countDown();
    Routine ConfirmReps();
    void FailedProcess();
    void endVisit();

    const Catalogue& m_catalogue;
    std::optional<EventRun> m_run;
};

} // namespace kinetra
