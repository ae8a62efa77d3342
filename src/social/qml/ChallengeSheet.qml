pragma ComponentBehavior: Bound

import QtQuick
import Kinetra.Social
import Kinetra.Ui

Sheet {
    id: sheet

    required property FreindsManager manager
    required property int coins

    component CallingTab: Tab {
        property alias calling: badge.visible

        Badge {
            id: badge

            anchors { top: parent.top; right: parent.right; margins: 2 }
        }
    }

    open: manager.challengesPage
    title: "Challenges"
    closeName: "CloseChallenges"
    onDismissed: manager.CloseChallenges()
    trailing: [
        CoinChip {
            text: sheet.coins
        },
        RefreshButton {
            manager: sheet.manager
        }
    ]

    ButtonRow {
        CallingTab {
            objectName: "RequestsButton"
            text: "Requests"
            current: sheet.manager.tab === FreindsManager.RequestsTab
            calling: sheet.manager.inbox.ChallengeNotification
            onClicked: sheet.manager.RequestsButton()
        }

        CallingTab {
            objectName: "LiveButton"
            text: "Live"
            current: sheet.manager.tab === FreindsManager.LiveTab
            calling: live.count > 0
            onClicked: sheet.manager.LiveButton()
        }

        CallingTab {
            objectName: "EndedButton"
            text: "Ended"
            current: sheet.manager.tab === FreindsManager.EndedTab
            calling: sheet.manager.ended.anyClaimable
            onClicked: sheet.manager.EndedButton()
        }
    }

    ScrollList {
        id: received

        visible: sheet.manager.tab === FreindsManager.RequestsTab
        model: sheet.manager.inbox.RequestContent
        emptyPicture: "crossed-swords"
        emptyText: "Nobody has challenged you. Tap a friend to challenge them."

        delegate: InvitationCard {
            required property int challenge
            required property string drawing

            width: received.width
            picture: drawing
            acceptName: `AcceptChallengeButton(${challenge})`
            declineName: `DeclineChallengeButton(${challenge})`
            onAccepted: sheet.manager.inbox.AcceptChallengeButton(challenge)
            onDeclined: sheet.manager.inbox.DeclineChallengeButton(challenge)
        }
    }

    ScrollList {
        id: live

        visible: sheet.manager.tab === FreindsManager.LiveTab
        model: sheet.manager.live.LiveContent
        emptyPicture: "stopwatch"
        emptyText: sheet.manager.live.anyClosing ? "A race is closing. Its result comes in a minute."
                                                 : "No race is running."

        delegate: RowButton {
            id: row

            required property int challenge
            required property string title
            required property string battle
            required property string drawing
            required property string score

            objectName: `OpenChallenge(${challenge})`
            width: live.width
            text: title
            detail: battle
            picture: drawing
            pictureSize: 48
            pictureColor: Theme.action
            accent: Theme.action
            onClicked: sheet.manager.live.OpenChallenge(challenge)

            Heading {
                text: row.score
                size: 22
            }
        }
    }

    ScrollList {
        id: ended

        visible: sheet.manager.tab === FreindsManager.EndedTab
        model: sheet.manager.ended.EndedContent
        emptyPicture: "trophy-cup"
        emptyText: "No race has ended yet."

        delegate: RaceResultCard {
            width: ended.width
            onClaimed: sheet.manager.ended.ClaimButton(challenge)
        }
    }

    Notice {
        y: 740
        cue: sheet.manager.inbox.NotEnoughMoneyAccept
        text: "You don't have enough coins to match this wager."
        picture: "two-coins"
    }

    Notice {
        y: 740
        cue: sheet.manager.inbox.accepted
        text: "The race is on! Find it under Live."
        picture: "stopwatch"
        accent: Theme.done
    }

    Notice {
        y: 740
        cue: sheet.manager.inbox.tooManyOpen
        closeAfter: 4000
        text: "You have too many races open. Finish some, or claim your coins."
        picture: "crossed-swords"
    }

    Notice {
        y: 740
        cue: sheet.manager.inbox.acceptInDoubt
        closeAfter: 4000
        text: "No answer came. If the race has not begun, your wager comes back in a minute."
        picture: "two-coins"
        accent: Theme.health
    }

    Notice {
        y: 740
        cue: sheet.manager.live.repsKept
        closeAfter: 4000
        text: "Your reps have not got through yet. They are sent again while the game is open."
        picture: "cycle"
    }

    Notice {
        y: 740
        cue: sheet.manager.wagers.refunded
        closeAfter: 4000
        text: `That wager never arrived. You have your ${sheet.manager.wagers.refundedCoins} coins back.`
        picture: "two-coins"
        accent: Theme.done
    }

    Notice {
        y: 740
        cue: sheet.manager.wagers.claimed
        text: `You claimed ${sheet.manager.wagers.claimedCoins} coins.`
        picture: "two-coins"
        accent: Theme.done
    }
}
