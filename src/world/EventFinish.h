#pragma once

#include "save/Controller.h"
#include "world/rules/EventRun.h"

namespace kinetra {

class ExperienceManager;

/// The end of a visit to the realm: the score is counted up, sent to the board, graded and rewarded.
class EventFinish : public Controller {
    KINETRA_COMPONENT
    KINETRA_SHOWN(bool, FinishedPopUp)
    KINETRA_SHOWN(QString, EachScoreBonus)
    KINETRA_SHOWN(int, Score)
    KINETRA_SHOWN(QString, grade)
    KINETRA_SHOWN(QString, RewardsTextArea)
    KINETRA_SHOWN(bool, ReturnButton)

public:
    EventFinish(const Shell& shell, ExperienceManager& experience)
        : Controller(shell), m_experience(experience)
    {
    }

    /// Only the first call does anything.
    Routine FinishedProcess(EventTotals totals);

private:
    Routine UpdateUser(int EventID, int OverallScore, int Kills);

    ExperienceManager& m_experience;
};

} // namespace kinetra
