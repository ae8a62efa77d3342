#include "social/FreindsManager.h"

namespace kinetra {

FreindsManager::FreindsManager(const Shell& shell)
    : Controller(shell), friends(shell), setUp(shell), inbox(shell), live(shell), ended(shell)
{
}

void FreindsManager::start()
{
    for (const FriendsPanel* panel : panels()) {
        connect(panel, &FriendsPanel::failed, this, &FreindsManager::ErrorMessage);
        connect(panel, &FriendsPanel::changed, this, &FreindsManager::Redraw);
        connect(panel, &FriendsPanel::busyChanged, this,
                [this] { busy = std::ranges::any_of(panels(), &FriendsPanel::busyShown); });
    }
    ID = record().playerID;
    Redraw();
}

void FreindsManager::frame()
{
    PlayerCoinsText = QString("Player Coins - %1").arg(record().Money);
}

void FreindsManager::Redraw()
{
    if (ID->isEmpty())
        return;
    friends.ViewFreinds();
    friends.ViewFreindRequests();
    inbox.ViewChallengeRequests();
    ended.ViewEndedChallenges();
    live.ViewLiveChallenges();
}

void FreindsManager::sendChallenge()
{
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
