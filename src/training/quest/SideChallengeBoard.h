#pragma once

#include "shell/Controller.h"

namespace kinetra {

struct Catalogue;

/// The day's four side challenges, which the player reports done.
class SideChallengeBoard : public Controller {
    KINETRA_COMPONENT
    KINETRA_ROWS(ChallengeRows)
    KINETRA_SHOWN(int, doneCount)
    KINETRA_SHOWN(bool, ChallengesView)
    KINETRA_SHOWN(bool, BigReward)
    KINETRA_SHOWN(QString, bigRewardText)
    KINETRA_SHOWN(QString, smallRewardText)
    KINETRA_CUE(SmallReward)

public:
    SideChallengeBoard(const Shell& shell, const Catalogue& catalogue);

    /// Draws new challenges if they are due, and shows them.
    void CheckChallenges();

    Q_INVOKABLE void OpenDailyChallenges() { ChallengesView = mayOpen(); }
    Q_INVOKABLE void CloseDailyChallenges() { ChallengesView = false; }
    /// The rows are numbered from 1.
    Q_INVOKABLE void FinishedChallenge(int challengeID);
    Q_INVOKABLE void CloseBigReward() { BigReward = false; }

private:
    void DrawChallenges();
    void showSmallReward(int XPAmount);

    const Catalogue& m_catalogue;
};

} // namespace kinetra
