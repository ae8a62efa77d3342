import QtQuick
import QtQuick.Layouts
import Kinetra.Social
import Kinetra.Ui

Sheet {
    id: sheet

    required property LiveRaces live

    component Score: Panel {
        id: score

        property string name
        property int reps

        spacing: 0

        Heading {
            Layout.fillWidth: true
            text: score.name
            color: score.accent
            horizontalAlignment: Text.AlignHCenter
        }

        Heading {
            Layout.fillWidth: true
            text: score.reps
            size: 68
            horizontalAlignment: Text.AlignHCenter
        }
    }

    open: live.liveChallengePopUp
    title: live.BattleTypeText
    closeName: "CloseChallengeButton"
    onDismissed: live.CloseChallengeButton()

    Backdrop {
        Layout.fillWidth: true
        implicitHeight: 170
        name: "arena"

        Emblem {
            anchors.centerIn: parent
            name: sheet.live.picture
            size: 110
        }
    }

    ButtonRow {
        Score {
            name: "You"
            reps: sheet.live.CurrentReps
            accent: Theme.done
        }

        Score {
            name: sheet.live.enemyName
            reps: sheet.live.enemyReps
            accent: Theme.health
        }
    }

    Heading {
        Layout.fillWidth: true
        text: sheet.live.timeRemaining
        size: 30
        color: Theme.action
        horizontalAlignment: Text.AlignHCenter
    }

    TapCounter {
        objectName: "AddRepsToChallenge"
        leads: true
        Layout.fillHeight: true
        step: "+5"
        stepSize: 140
        text: "Reps"
        onClicked: sheet.live.AddRepsToChallenge()
    }

    Paragraph {
        text: "Your reps are handed in when you close this, or when the time is up."
        size: 14
    }
}
