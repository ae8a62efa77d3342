#pragma once

#include "shell/Controller.h"
#include "world/rules/EventRun.h"

namespace kinetra {

/// The end of a visit to the realm. The rewards are paid and the score is sent before the tally shows them,
/// so closing the game during it loses nothing.
class EventFinish : public Controller {
    KINETRA_COMPONENT
    KINETRA_SHOWN(bool, FinishedPopUp)
    KINETRA_SHOWN(QString, EachScoreBonus)
    KINETRA_SHOWN(int, Score)
    KINETRA_SHOWN(QString, grade)
    KINETRA_SHOWN(QString, RewardsTextArea)
    KINETRA_SHOWN(bool, ReturnButton)

public:
    using Controller::Controller;

    /// Only the first call does anything.
    Routine FinishedProcess(EventTotals totals);

private:
    Routine UpdateUser(int EventID, int OverallScore, int Kills);
};

} // namespace kinetra
