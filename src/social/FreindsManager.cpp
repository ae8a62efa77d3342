/*
 * Joins six panels into one screen and connects them by signals. A `changed` from one of them
 * leads to `Redraw`, which fetches the lists again, and the races that `wagers` lists are passed
 * on to the live, inbox and ended panels. The screen counts as busy as long as one panel is.
 */
#include "social/FreindsManager.h"

namespace kinetra {

// `setUp`, `inbox` and `ended` share the one `wagers` object, so it must live as long as they do.
FreindsManager::FreindsManager(const Shell& shell, WagerBook& book, UnsentReps& unsent)
    : Controller(shell), wagers(shell, book), friends(shell), setUp(shell, wagers), inbox(shell, wagers),
      live(shell, unsent), ended(shell, wagers), m_unsent(unsent)
{
}

void FreindsManager::start()
{
    // The connections come before `Redraw`, so that nothing the first fetch reports is missed.
    for (const FriendsPanel* panel : panels()) {
        connect(panel, &FriendsPanel::failed, this, &FreindsManager::ErrorMessage);
        connect(panel, &FriendsPanel::loginWanted, this, [this] { signedOut = true; });
        connect(panel, &FriendsPanel::changed, this, &FreindsManager::Redraw);
        connect(panel, &FriendsPanel::busyChanged, this,
                [this] { busy = std::ranges::any_of(panels(), &FriendsPanel::busyShown); });
    }
    connect(&wagers, &Wagers::liveListed, &live, &LiveRaces::ViewLiveChallenges);
    connect(&wagers, &Wagers::liveListed, &inbox, &ChallengeInbox::dropAccepted);
    connect(&wagers, &Wagers::endedListed, &ended, &EndedRaces::ViewEndedChallenges);
    connect(&m_unsent, &UnsentReps::resent, &wagers, &Wagers::refresh);

    // `Redraw` does nothing while `ID` is empty, so it has to be set first.
    ID = record().playerID;
    Redraw();
}

void FreindsManager::frame()
{
    // Read from the record at each frame, so the text follows a wager without a signal.
    PlayerCoinsText = QString("Player Coins - %1").arg(record().Money);
}

void FreindsManager::Redraw()
{
    if (ID->isEmpty())
        return;
    friends.ViewFreinds();
    friends.ViewFreindRequests();
    inbox.ViewChallengeRequests();
    wagers.refresh();
}

void FreindsManager::signInAgain()
{
    record().LoggedIn = false;
    goTo(SceneId::LoginScene);
}

void FreindsManager::sendChallenge()
{
    // Closing the card only hides it; `OpenFriendID` keeps its value for the next line.
    friends.CloseFriend();
    setUp.openFor(friends.OpenFriendID);
}

void FreindsManager::OpenChallenges()
{
    // The page opens on what is most urgent.
    if (live.LiveContent.count() > 0)
        LiveButton();
    else if (ended.anyClaimable && !inbox.ChallengeNotification)
        EndedButton();
    else
        RequestsButton();
    challengesPage = true;
}

} // namespace kinetra
