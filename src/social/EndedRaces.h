#pragma once

#include "social/Wagers.h"

namespace kinetra {

/// The results of the races, and the claim of their coins.
class EndedRaces : public FriendsPanel {
    KINETRA_COMPONENT
    KINETRA_ROWS(EndedContent)
    KINETRA_SHOWN(bool, anyClaimable)

public:
    EndedRaces(const Shell& shell, Wagers& wagers) : FriendsPanel(shell), m_wagers(wagers) {}

    void ViewEndedChallenges(QList<Race> races);

    Q_INVOKABLE kinetra::Routine ClaimButton(int ID);

private:
    Routine ClaimChallengeReward(int ID);

    Wagers& m_wagers;
};

} // namespace kinetra
