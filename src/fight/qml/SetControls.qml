pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kinetra.Fight
import Kinetra.Ui

// The three exercises, the set's timer and the tap counter. Until one is chosen, the exercises stand out.
ColumnLayout {
    id: controls

    required property DungeonManagerNEW fight
    readonly property bool running: fight.ChosenChoice > 0
    readonly property color timerColor: !running ? Theme.text : fight.timeLeft <= 0.25 ? Theme.health : Theme.action

    spacing: 0

    ButtonRow {
        Repeater {
            model: controls.fight.choices

            Pressable {
                id: choice

                required property int index
                required property string repsText
                required property string nameText
                readonly property bool chosen: controls.fight.ChosenChoice === index + 1
                readonly property color ink: controls.running ? Theme.text : Theme.ink

                objectName: `SelectMove(${index + 1})`
                implicitHeight: controls.running ? 104 : 170
                leads: index === 0
                padding: 6
                bottomPadding: controls.running ? 6 : 12
                text: `${repsText} ${nameText}`
                onClicked: controls.fight.SelectMove(index + 1)

                background: ButtonFace {
                    down: choice.down
                    primary: !controls.running
                    accent: choice.chosen ? Theme.action : "transparent"
                    border.width: choice.chosen ? 3 : 1
                }
                contentItem: ColumnLayout {
                    spacing: 0

                    Heading {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        text: choice.repsText
                        size: controls.running ? 32 : 52
                        color: choice.ink
                        horizontalAlignment: Text.AlignHCenter
                    }
                    Paragraph {
                        // Of one height for every name, so that the three counts stand in a line.
                        Layout.preferredHeight: controls.running ? 34 : 56
                        text: choice.nameText
                        size: controls.running ? 14 : 16
                        lineHeight: 0.92
                        color: choice.ink
                    }
                    Label {
                        Layout.fillWidth: true
                        text: `${controls.fight.DamageText} damage`
                        size: 12
                        color: controls.running ? Theme.muted : Theme.ink
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
        }
    }
    Heading {
        Layout.fillWidth: true
        Layout.preferredHeight: 50
        text: controls.fight.TimeRemaining
        size: controls.running ? 38 : 24
        color: controls.timerColor
        horizontalAlignment: Text.AlignHCenter
    }
    Bar {
        Layout.bottomMargin: 8
        implicitHeight: 8
        value: controls.fight.timeLeft
        fill: controls.timerColor
    }
    TapCounter {
        objectName: "AddCount"
        Layout.fillHeight: true
        implicitHeight: 0
        active: controls.running
        step: "+5"
        stepSize: controls.running ? 60 : 28
        text: controls.fight.requirementsCount
        onClicked: controls.fight.AddCount()
    }
}
