import QtQuick
import Kinetra.Social
import Kinetra.Ui

Dialog {
    id: card

    required property FreindsManager manager
    readonly property FriendList friends: manager.friends

    open: friends.viewFriend
    picture: "barbarian"
    accent: Theme.stamina
    title: friends.friendName
    closeName: "CloseFriend"
    onDismissed: friends.CloseFriend()

    ButtonRow {
        FactRow {
            picture: "upgrade"
            text: card.friends.friendLevel
        }

        FactRow {
            picture: "id-card"
            tint: Theme.steel
            text: card.friends.OpenFriendID
        }
    }

    ActionButton {
        objectName: "sendChallenge"
        primary: true
        text: "CHALLENGE"
        picture: "crossed-swords"
        onClicked: card.manager.sendChallenge()
    }

    ActionButton {
        objectName: "RemoveFriend"
        text: "Remove friend"
        accent: Theme.health
        onClicked: card.friends.RemoveFriend()
    }
}
