import QtQuick
import QtQuick.Layouts
import Kinetra.Shell
import Kinetra.Training
import Kinetra.Ui

ScenePage {
    id: page

    required property RankCalcManager assessment

    title: "Rank assessment"
    canGoBack: assessment.Return
    trailing: SetupStep {
        visible: !page.assessment.Return
        step: 3
    }

    Spacer {}
    Emblem {
        name: "ribbon-medal"
        size: 110
    }
    Row {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 6
        spacing: 8

        Repeater {
            model: ["E-Rank", "D-Rank", "C-Rank", "B-Rank", "A-Rank", "S-Rank"]

            RankBadge {
                required property string modelData

                rank: modelData
                size: 36
            }
        }
    }
    Paragraph {
        text: "How many can you do in one go, with good form? Be honest: your rank sets the repetitions that "
            + "dungeons ask of you."
    }
    Spacer {}
    MaximumField {
        fieldName: "PushupCount"
        next: situps.field
        submit: assess
        Component.onCompleted: field.focus = true
        exercise: "Push-ups"
        picture: "push"
        last: page.assessment.lastPush
        onTyped: text => page.assessment.PushupCount.ReadStringInput(text)
    }
    MaximumField {
        id: situps
        fieldName: "SitupCount"
        next: squats.field
        submit: assess
        exercise: "Sit-ups"
        picture: "abdominal-armor"
        last: page.assessment.lastSit
        onTyped: text => page.assessment.SitupCount.ReadStringInput(text)
    }
    MaximumField {
        id: squats
        fieldName: "SquatCount"
        submit: assess
        exercise: "Squats"
        picture: "leg"
        last: page.assessment.lastSquat
        onTyped: text => page.assessment.SquatCount.ReadStringInput(text)
    }
    CoinChip {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 8
        text: page.assessment.Money
        textColor: page.assessment.affordable ? Theme.text : Theme.health
    }
    ActionButton {
        id: assess
        objectName: "CalculateRank"
        primary: page.assessment.affordable
        text: `ASSESS FOR ${page.assessment.price} COINS`
        onClicked: page.assessment.CalculateRank()
    }

    Dialog {
        id: result
        open: page.assessment.ResultsPopUp
        motion: Motion.Unfold
        duration: 600
        accent: Ranks.colour(page.assessment.rank, Theme.action)
        title: "Your rank"
        onDismissed: page.go(SceneId.HomeScene)

        RankBadge {
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: 22
            rank: page.assessment.rank
            size: 130

            Glow {
                z: -1
                anchors.centerIn: parent
                size: 300
                color: result.accent
                opacity: 0.5
            }
        }
        Paragraph {
            text: "When you have grown stronger, tap your rank on the home screen to be assessed again."
        }
        ActionButton {
            objectName: page.door(SceneId.HomeScene)
            primary: true
            text: "ONWARD"
            onClicked: page.go(SceneId.HomeScene)
        }
    }
}
