#pragma once

#include "social/FriendsPanel.h"
#include "social/rules/Challenges.h"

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

public:
    using FriendsPanel::FriendsPanel;

    Routine ViewLiveChallenges();

    Q_INVOKABLE void OpenChallenge(int challengeID);
    Q_INVOKABLE void AddRepsToChallenge();
    Q_INVOKABLE void CloseChallengeButton();

protected:
    void focusLost() override;

private:
    void list(QList<Race> races);
    Routine OpeningChallenge(int challengeID);
    void open(const Race& race);
    Routine CheckTimeEveryThirtySeconds(std::chrono::minutes limit);
    Routine CloseChallenge();
    Pending<WebReply> uploadReps() const;

    Race m_open;
    Routine m_countdown;
};

} // namespace kinetra
