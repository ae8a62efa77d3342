import QtQuick
import QtQuick.Layouts
import Kinetra.Training
import Kinetra.Ui

// The old hero fades and the new one takes shape, and then the race's card shows.
Popup {
    id: sequence

    required property RebirthRite rite

    open: rite.RebirthInProgress
    duration: 100
    dimming: 1
    dismissable: false

    Item {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 320 }
        visible: !sequence.rite.RaceDetails

        Glow {
            anchors.centerIn: parent
            size: 620
            color: Theme.arcane
            opacity: 0.2 + 0.3 * bar.value
        }
        JustRotate {
            anchors.centerIn: parent
            speed: sequence.rite.transforming ? 60 : 12

            Picture {
                name: "ouroboros"
                size: 340
                color: Theme.arcane
                opacity: 0.5
            }
        }
        HeroPortrait {
            anchors.centerIn: parent
            size: 150
            // Faintest when the old identity has gone.
            opacity: bar.value < 0.2 ? 1 - bar.value * 4.5 : 0.1 + (bar.value - 0.2) * 1.125

            Behavior on opacity {
                NumberAnimation { duration: 900 }
            }
        }
    }
    ColumnLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 36; topMargin: 560 }
        scale: sequence.rite.transforming ? 1 : 0
        spacing: 18

        Behavior on scale {
            NumberAnimation { duration: 300; easing.type: Easing.InOutCubic }
        }

        SectionTitle {
            text: "REBIRTH IN PROGRESS"
            color: Theme.arcane
            horizontalAlignment: Text.AlignHCenter
        }
        Bar {
            id: bar
            implicitHeight: 16
            value: sequence.rite.RebirthLoadingBar
            fill: Theme.arcane
        }
        Heading {
            Layout.fillWidth: true
            text: sequence.rite.RebirthDetailsText
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Heading {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 570 }
        text: sequence.rite.RebirthCompletedText
        size: 38
    }

    Dialog {
        id: raceCard
        open: sequence.rite.RaceDetails
        duration: 400
        dismissable: false
        picture: "barbarian"
        accent: Theme.arcane
        title: sequence.rite.NEWRACE
        text: sequence.rite.DescriptionText

        FactRow {
            picture: "id-card"
            tint: Theme.arcane
            text: sequence.rite.Name
        }
        FactRow {
            picture: "flame"
            tint: Theme.fire
            text: sequence.rite.PowerLevel
        }
        FactRow {
            picture: "upgrade"
            text: sequence.rite.Percentage
        }
        ActionButton {
            id: begin
            objectName: "FinishedRebirth"
            primary: true
            text: "BEGIN ANEW"
            onClicked: sequence.rite.FinishedRebirth()

            transform: Scale {
                id: growth
                origin.x: begin.width / 2
                origin.y: begin.height / 2
                yScale: xScale
            }

            SequentialAnimation {
                running: raceCard.open

                PropertyAction { target: growth; property: "xScale"; value: 0 }
                PauseAnimation { duration: 1000 }
                NumberAnimation { target: growth; property: "xScale"; to: 1; duration: 400 }
            }
        }
    }
}
