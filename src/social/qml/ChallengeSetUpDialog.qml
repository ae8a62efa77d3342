pragma ComponentBehavior: Bound

import QtQuick
import Kinetra.Social
import Kinetra.Ui

Dialog {
    id: dialog

    required property FreindsManager manager
    readonly property ChallengeSetUp setUp: manager.setUp

    open: setUp.challengePopUp
    delay: 300
    picture: "crossed-swords"
    title: `Race ${manager.friends.friendName}`
    text: "You both stake the wager. Whoever does more reps in the time takes it all."
    closeName: "closeSendChallenge"
    onDismissed: setUp.closeSendChallenge()

    ButtonRow {
        spacing: 5

        Repeater {
            model: dialog.setUp.exercises

            Tile {
                required property int type
                required property string name
                required property string drawing
                readonly property bool chosen: dialog.setUp.ExerciseSelection === type

                objectName: `SelectExercise(${type})`
                implicitHeight: 88
                text: name
                picture: drawing
                pictureSize: 38
                pictureColor: chosen ? Theme.action : Theme.steel
                accent: chosen ? Theme.action : "transparent"
                onClicked: dialog.setUp.SelectExercise(type)
            }
        }
    }

    TermStepper {
        picture: "two-coins"
        text: `${dialog.setUp.CoinAmount} coins`
        lessName: "DecreaseMoney"
        moreName: "IncreaseMoney"
        onLess: dialog.setUp.DecreaseMoney()
        onMore: dialog.setUp.IncreaseMoney()
    }

    TermStepper {
        picture: "stopwatch"
        tint: Theme.stamina
        text: `${dialog.setUp.LengthOfChallenge} minutes`
        lessName: "decreaseTime"
        moreName: "increaseTime"
        onLess: dialog.setUp.decreaseTime()
        onMore: dialog.setUp.increaseTime()
    }

    Paragraph {
        text: dialog.manager.PlayerCoinsText
    }

    ActionButton {
        objectName: "SendChallengeRequestButton"
        primary: true
        text: "SEND CHALLENGE"
        onClicked: dialog.setUp.SendChallengeRequestButton()
    }

    Notice {
        cue: dialog.setUp.NotEnoughMoney
        text: "You don't have enough coins for this wager."
        picture: "two-coins"
    }

    Notice {
        cue: dialog.setUp.ChallengeType
        text: "Choose an exercise first."
    }

    Notice {
        cue: dialog.setUp.ChallengeSent
        text: "Challenge sent. The race starts when your friend accepts."
        picture: "crossed-swords"
        accent: Theme.done
    }

    // This one can show together with the screen's error banner, so it stands below it.
    Notice {
        y: 160
        cue: dialog.setUp.ErrorPopUp
        closeAfter: 4000
        text: {
            switch (dialog.setUp.failure) {
            case Wagers.InDoubt:
                return "No answer came. If the challenge did not arrive, your wager comes back in a minute.";
            case Wagers.Waiting:
                return "Your last challenge may still be on its way. Try again in a minute.";
            case Wagers.TooManyOpen:
                return "Too many challenges are open. Claim your coins, or wait for your friend's answer.";
            default:
                return "The challenge was not sent. You have your wager back.";
            }
        }
        picture: "two-coins"
        accent: Theme.health
    }
}
