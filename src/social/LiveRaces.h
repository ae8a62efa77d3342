#pragma once

#include "social/FriendsPanel.h"
#include "social/UnsentReps.h"

namespace kinetra {

/// The running races, and the popup in which the player logs repetitions against the countdown.
class LiveRaces : public FriendsPanel {
    KINETRA_COMPONENT
    KINETRA_ROWS(LiveContent)
    KINETRA_SHOWN(bool, liveChallengePopUp)
    KINETRA_SHOWN(QString, BattleTypeText)
    KINETRA_SHOWN(QString, picture)
    KINETRA_SHOWN(QString, timeRemaining)
    KINETRA_SHOWN(int, CurrentReps)
    KINETRA_SHOWN(int, enemyReps)
    KINETRA_SHOWN(QString, enemyName)
    /// A race is in its last minute, when it is on neither the live nor the ended list.
    KINETRA_SHOWN(bool, anyClosing)
    KINETRA_CUE(repsKept)

public:
    LiveRaces(const Shell& shell, UnsentReps& unsent) : FriendsPanel(shell), m_unsent(unsent) {}

    void ViewLiveChallenges(QList<Race> races);

    Q_INVOKABLE void OpenChallenge(int challengeID);
    Q_INVOKABLE void AddRepsToChallenge();
    Q_INVOKABLE void CloseChallengeButton();

protected:
    void focusLost() override;

private:
    void showRows();
    Routine OpeningChallenge(int challengeID);
    void open(const Race& race);
    Routine CheckTimeEveryThirtySeconds(std::chrono::minutes limit);
    void CloseChallenge();

    UnsentReps& m_unsent;
    QList<Race> m_running;
    Race m_open;
    Routine m_countdown;
};

} // namespace kinetra
