#pragma once

#include "social/FriendsPanel.h"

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
    /// Whether the last send that failed gave its wager back.
    KINETRA_SHOWN(bool, refunded)

public:
    using FriendsPanel::FriendsPanel;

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

    int m_addressee = 0;
};

} // namespace kinetra
