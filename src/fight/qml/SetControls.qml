pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kinetra.Fight
import Kinetra.Ui

// The three exercises, the set's timer and the tap counter.
ColumnLayout {
    id: controls

    required property DungeonManagerNEW fight
    readonly property bool running: fight.ChosenChoice > 0
    readonly property color timerColor: !running ? Theme.muted : fight.timeLeft <= 0.25 ? Theme.health : Theme.action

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

                objectName: `SelectMove(${index + 1})`
                implicitHeight: 104
                padding: 6
                text: `${repsText} ${nameText}`
                onClicked: controls.fight.SelectMove(index + 1)

                background: ButtonFace {
                    down: choice.down
                    accent: choice.chosen ? Theme.action : "transparent"
                    border.width: choice.chosen ? 3 : 1
                }
                contentItem: ColumnLayout {
                    spacing: 0

                    Heading {
                        Layout.alignment: Qt.AlignHCenter
                        text: choice.repsText
                        size: 32
                    }
                    Paragraph {
                        Layout.fillHeight: true
                        text: choice.nameText
                        size: 14
                        lineHeight: 0.92
                        color: Theme.text
                    }
                    Label {
                        Layout.fillWidth: true
                        text: `${controls.fight.DamageText} damage`
                        size: 12
                        color: Theme.muted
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
        step: "+5"
        text: controls.fight.requirementsCount
        onClicked: controls.fight.AddCount()
    }
}
