#pragma once

#include "social/Wagers.h"

namespace kinetra {

/// Chooses the exercise, the wager and the length of a challenge, and sends it.
class ChallengeSetUp : public FriendsPanel {
    KINETRA_COMPONENT
    KINETRA_SHOWN(bool, challengePopUp)
    KINETRA_ROWS(exercises)
    /// 0 until one is chosen.
    KINETRA_SHOWN(int, ExerciseSelection)
    KINETRA_SHOWN(int, CoinAmount)
    /// In minutes.
    KINETRA_SHOWN(int, LengthOfChallenge)

    KINETRA_CUE(NotEnoughMoney)
    KINETRA_CUE(ChallengeType)
    KINETRA_CUE(ChallengeSent)
    KINETRA_CUE(ErrorPopUp)
    /// The `Wagers::Outcome` of the last send that failed.
    KINETRA_SHOWN(int, failure)

public:
    ChallengeSetUp(const Shell& shell, Wagers& wagers) : FriendsPanel(shell), m_wagers(wagers) {}

    void openFor(int account);
    Q_INVOKABLE void closeSendChallenge() { challengePopUp = false; }

    Q_INVOKABLE void SelectExercise(int selection) { ExerciseSelection = selection; }
    Q_INVOKABLE void IncreaseMoney();
    Q_INVOKABLE void DecreaseMoney();
    Q_INVOKABLE void increaseTime();
    Q_INVOKABLE void decreaseTime();
    Q_INVOKABLE void SendChallengeRequestButton();

protected:
    void start() override;

private:
    Routine SendingRequest(int wager);

    Wagers& m_wagers;
    int m_addressee = 0;
};

} // namespace kinetra
