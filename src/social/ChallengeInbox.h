#pragma once

#include "social/Wagers.h"

namespace kinetra {

/// The challenges that wait for the player's answer.
class ChallengeInbox : public FriendsPanel {
    KINETRA_COMPONENT
    KINETRA_ROWS(RequestContent)
    KINETRA_SHOWN(bool, ChallengeNotification)
    KINETRA_CUE(NotEnoughMoneyAccept)
    KINETRA_CUE(accepted)
    KINETRA_CUE(tooManyOpen)
    KINETRA_CUE(acceptInDoubt)

public:
    ChallengeInbox(const Shell& shell, Wagers& wagers) : FriendsPanel(shell), m_wagers(wagers) {}

    Routine ViewChallengeRequests();
    /// An acceptance that was in doubt may turn out to have arrived.
    void dropAccepted(const QList<Race>& live);

    Q_INVOKABLE void AcceptChallengeButton(int challenge);
    Q_INVOKABLE kinetra::Routine DeclineChallengeButton(int challenge);

private:
    Routine AcceptChallenges(WagerNote note);
    Pending<WebReply> answer(int challenge, const QString& status) const;

    Wagers& m_wagers;
    /// By challenge.
    QHash<int, int> m_stakes;
};

} // namespace kinetra
