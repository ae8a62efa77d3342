pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kinetra.Shell
import Kinetra.Social
import Kinetra.Ui

ScenePage {
    id: page

    required property FreindsManager manager
    readonly property FriendList friends: manager.friends
    readonly property bool guest: manager.ID === "" || manager.signedOut

    function addFriend() {
        if (friends.AddFreindButton(idField.text))
            idField.clear();
    }

    title: "Friends"
    backdrop: ArenaBanner {}
    trailing: [
        CoinChip {
            text: page.wallet.coins
        },
        RefreshButton {
            visible: !page.guest
            manager: page.manager
        }
    ]

    Panel {
        Layout.topMargin: 84
        visible: !page.guest

        RowLayout {
            Paragraph {
                text: "Your ID, for friends to add you"
                size: 14
                horizontalAlignment: Text.AlignLeft
            }

            Heading {
                text: page.manager.ID
                size: 28
                color: Theme.action
            }
        }

        RowLayout {
            spacing: Theme.gap

            Field {
                id: idField

                objectName: "Username_field"
                placeholderText: "A friend's ID"
                inputMethodHints: Qt.ImhDigitsOnly
                maximumLength: 10
                onAccepted: page.addFriend()
            }

            ActionButton {
                objectName: "AddFreindButton"
                Layout.fillWidth: false
                implicitWidth: 96
                implicitHeight: 52
                primary: true
                text: "ADD"
                onClicked: page.addFriend()
            }
        }
    }

    ButtonRow {
        Layout.topMargin: page.guest ? 150 : 0

        Tile {
            objectName: "OpenFreindRequests"
            available: !page.guest
            text: "Requests"
            picture: "envelope"
            calling: page.friends.Notification
            detail: calling ? `${page.friends.FreindRequests.count} waiting` : "None"
            onClicked: page.friends.OpenFreindRequests()
        }

        Tile {
            readonly property int running: page.manager.live.LiveContent.count

            objectName: "OpenChallenges"
            available: !page.guest
            text: "Challenges"
            picture: "crossed-swords"
            calling: page.manager.inbox.ChallengeNotification || page.manager.ended.anyClaimable
            detail: running > 0 ? `${running} live`
                  : page.manager.inbox.ChallengeNotification ? "Answer" : calling ? "Claim" : "Rep races"
            onClicked: page.manager.OpenChallenges()
        }

        Tile {
            objectName: page.door(SceneId.LeaderboardScene)
            text: "Leaderboard"
            picture: "podium-winner"
            pictureColor: Theme.action
            detail: "By level"
            onClicked: page.go(SceneId.LeaderboardScene)
        }
    }

    ScrollList {
        id: list

        model: page.friends.Store
        emptyPicture: "three-friends"
        emptyText: page.manager.signedOut ? "Sign in again to see your friends and races."
                 : page.guest ? "Friends and races need an account." : "No friends yet. Swap IDs with one to race."

        delegate: RowButton {
            id: row

            required property int account
            required property string playerName
            required property string playerLevel
            required property string rank

            objectName: `LoadViewFriend(${account})`
            width: list.width
            text: playerName
            detail: rank
            picture: "barbarian"
            pictureColor: Theme.stamina
            pictureSize: 42
            onClicked: page.friends.LoadViewFriend(account)

            Heading {
                text: row.playerLevel
                size: 15
                color: Theme.action
            }
        }
    }

    ActionButton {
        objectName: "signInAgain"
        visible: page.manager.signedOut
        primary: true
        text: "SIGN IN AGAIN"
        onClicked: page.manager.signInAgain()
    }

    FriendRequestSheet {
        friends: page.friends
    }

    FriendCard {
        manager: page.manager
    }

    ChallengeSetUpDialog {
        manager: page.manager
    }

    ChallengeSheet {
        manager: page.manager
        coins: page.wallet.coins
    }

    LiveRaceSheet {
        live: page.manager.live
    }

    // This blocks the screen at once, but shows only if the server is slow.
    Popup {
        open: page.manager.busy
        dismissable: false
        motion: Motion.Grow
        delay: 400

        Spinner {
            anchors.centerIn: parent
        }
    }

    Notice {
        cue: page.manager.Error
        text: "That didn't work. Please try again."
        accent: Theme.health
    }

    Notice {
        cue: page.friends.tooManyFriends
        closeAfter: 4000
        text: "One of you has too many friends or unanswered requests."
        picture: "three-friends"
    }

    Notice {
        cue: page.friends.Success
        text: "Friend request sent."
        picture: "envelope"
        accent: Theme.done
    }
}
