#pragma once

#include "social/FriendsPanel.h"

namespace kinetra {

/// The player's friends, the card of one of them, and the friend requests in both directions.
class FriendList : public FriendsPanel {
    KINETRA_COMPONENT
    KINETRA_ROWS(Store)
    KINETRA_ROWS(FreindRequests)
    /// The panel of requests.
    KINETRA_SHOWN(bool, Freinds)
    KINETRA_SHOWN(bool, Notification)
    KINETRA_CUE(Success)
    KINETRA_CUE(tooManyFriends)

    KINETRA_SHOWN(bool, viewFriend)
    KINETRA_SHOWN(int, OpenFriendID)
    KINETRA_SHOWN(QString, friendName)
    KINETRA_SHOWN(QString, friendLevel)

public:
    using FriendsPanel::FriendsPanel;

    Routine ViewFreinds();
    Routine ViewFreindRequests();

    /// Says whether the typed text was an id to which a request could be sent.
    Q_INVOKABLE bool AddFreindButton(const QString& typed);
    Q_INVOKABLE void OpenFreindRequests();
    Q_INVOKABLE void CloseFreindRequests() { Freinds = false; }
    Q_INVOKABLE kinetra::Routine Manage(int request, QString status);

    Q_INVOKABLE void LoadViewFriend(int ID);
    Q_INVOKABLE void CloseFriend() { viewFriend = false; }
    Q_INVOKABLE kinetra::Routine RemoveFriend();

private:
    struct Friend {
        int friendship = 0;
        int account = 0;
        QString name, level;
    };

    Routine PostRequest(int userId, int requestedId);
    Routine ViewFriend(Friend shown);
    Pending<WebReply> answer(int friendship, const QString& status) const;

    QList<Friend> m_friends;
    /// The friendship of the card last opened.
    int OpenFriend = 0;
    Routine m_opening;
};

} // namespace kinetra
