#pragma once

#include "social/FriendsPanel.h"

#include <QSet>

namespace kinetra {

/// The challenges that wait for the player's answer.
class ChallengeInbox : public FriendsPanel {
    KINETRA_COMPONENT
    KINETRA_ROWS(RequestContent)
    KINETRA_SHOWN(bool, ChallengeNotification)
    KINETRA_CUE(NotEnoughMoneyAccept)
    KINETRA_CUE(accepted)

public:
    using FriendsPanel::FriendsPanel;

    Routine ViewChallengeRequests();

    Q_INVOKABLE void AcceptChallengeButton(int challenge);
    Q_INVOKABLE kinetra::Routine DeclineChallengeButton(int challenge);

private:
    Routine AcceptChallenges(int challenge, int wager);
    Pending<WebReply> answer(int challenge, const QString& status) const;

    /// By challenge.
    QHash<int, int> m_wagers;
    /// A list that comes late may still hold these.
    QSet<int> m_staked;
};

} // namespace kinetra
