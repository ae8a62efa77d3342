#pragma once

#include "social/ChallengeInbox.h"
#include "social/ChallengeSetUp.h"
#include "social/EndedRaces.h"
#include "social/FriendList.h"
#include "social/LiveRaces.h"

#include <array>

namespace kinetra {

/// The friends screen. The server holds every friendship and every challenge; the record holds only the
/// coins.
class FreindsManager : public Controller {
    KINETRA_COMPONENT
    KINETRA_CHILD(kinetra::Wagers, wagers)
    KINETRA_CHILD(kinetra::FriendList, friends)
    KINETRA_CHILD(kinetra::ChallengeSetUp, setUp)
    KINETRA_CHILD(kinetra::ChallengeInbox, inbox)
    KINETRA_CHILD(kinetra::LiveRaces, live)
    KINETRA_CHILD(kinetra::EndedRaces, ended)

    /// Empty for a guest.
    KINETRA_SHOWN(QString, ID)
    KINETRA_SHOWN(QString, PlayerCoinsText)
    KINETRA_CUE(Error)
    /// The server no longer takes the saved login.
    KINETRA_SHOWN(bool, signedOut)
    /// The screen takes no input and cannot be left.
    KINETRA_SHOWN(bool, busy)

    KINETRA_SHOWN(bool, challengesPage)
    /// A `ChallengeTab`.
    KINETRA_SHOWN(int, tab)

public:
    enum ChallengeTab { RequestsTab, LiveTab, EndedTab };
    Q_ENUM(ChallengeTab)

    FreindsManager(const Shell& shell, WagerBook& book, UnsentReps& unsent);

    Q_INVOKABLE void Redraw();
    Q_INVOKABLE void sendChallenge();
    Q_INVOKABLE void signInAgain();

    Q_INVOKABLE void OpenChallenges();
    Q_INVOKABLE void CloseChallenges() { challengesPage = false; }
    Q_INVOKABLE void RequestsButton() { tab = RequestsTab; }
    Q_INVOKABLE void LiveButton() { tab = LiveTab; }
    Q_INVOKABLE void EndedButton() { tab = EndedTab; }

protected:
    void start() override;
    void frame() override;

private:
    void ErrorMessage() { Error.fire(); }
    std::array<FriendsPanel*, 6> panels() { return {&wagers, &friends, &setUp, &inbox, &live, &ended}; }

    UnsentReps& m_unsent;
};

} // namespace kinetra
