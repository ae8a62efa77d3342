#pragma once

#include "social/FriendsPanel.h"
#include "social/rules/Challenges.h"

namespace kinetra {

/// The results of the races, and the claim of their coins.
class EndedRaces : public FriendsPanel {
    KINETRA_COMPONENT
    KINETRA_ROWS(EndedContent)
    KINETRA_SHOWN(bool, anyClaimable)
    KINETRA_CUE(claimed)
    KINETRA_SHOWN(int, claimedCoins)

public:
    using FriendsPanel::FriendsPanel;

    Routine ViewEndedChallenges();

    Q_INVOKABLE kinetra::Routine ClaimButton(int ID);

private:
    Routine ClaimChallengeReward(int ID);
    void settle(int ID);

    /// The coins of each claim that the server has yet to confirm, by its reply or by the ended list.
    QHash<int, int> m_unconfirmed;
    /// A list that comes late may still offer these.
    QSet<int> m_paid;
};

} // namespace kinetra
