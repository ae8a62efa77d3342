import QtQuick
import QtQuick.Layouts
import Kinetra.Ui

// The tap counter of one daily exercise.
TapCounter {
    id: button

    required property string name
    required property string counter
    required property real progress
    required property bool reached
    required property int amount
    required property string picture
    readonly property color ink: amber ? Theme.ink : Theme.text

    Layout.fillHeight: true
    implicitHeight: 120
    text: `${name} ${counter}`

    contentItem: ColumnLayout {
        spacing: 2

        RowLayout {
            spacing: 14

            Picture {
                name: button.picture
                size: 56
                color: button.amber ? Theme.ink : button.reached ? Theme.done : Theme.steel
                highlight: color
            }
            ColumnLayout {
                spacing: 0

                Heading {
                    Layout.fillWidth: true
                    text: button.name
                    size: 19
                    color: button.ink
                }
                Heading {
                    Layout.fillWidth: true
                    text: button.counter
                    size: 42
                    color: button.ink
                }
            }
            Heading {
                visible: !button.reached
                text: `+${button.amount}`
                size: 44
                color: button.amber ? Theme.ink : Theme.muted
            }
            Picture {
                visible: button.reached
                name: "sign-tick"
                size: 44
                color: Theme.done
            }
        }
        Bar {
            value: button.progress
            fill: button.reached ? Theme.done : button.amber ? Theme.text : Theme.action
        }
    }
}
