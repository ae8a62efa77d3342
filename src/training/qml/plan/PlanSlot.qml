import QtQuick
import QtQuick.Layouts
import Kinetra.Training
import Kinetra.Ui

// One exercise of the picker, with the buttons that step its target.
Card {
    id: slot

    required property PlayerPrefrences picker
    required property int index
    required property string chosenText
    required property string picture
    required property int reps
    readonly property int number: index + 1

    Layout.fillWidth: true
    Layout.fillHeight: true

    RowLayout {
        anchors { fill: parent; rightMargin: 8 }
        spacing: 0

        Pressable {
            objectName: `Open${slot.number}`
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: slot.chosenText || `Choose exercise ${slot.number}`
            onClicked: slot.picker.Open(slot.number)

            RowLayout {
                anchors { fill: parent; leftMargin: 12; rightMargin: 6 }
                spacing: 10

                Picture {
                    name: slot.picture
                    size: 32
                    color: slot.chosenText ? Theme.action : Theme.muted
                }
                Paragraph {
                    text: slot.chosenText || `Choose exercise ${slot.number}`
                    size: 14
                    lineHeight: 1
                    color: slot.chosenText ? Theme.text : Theme.muted
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }
        IconButton {
            objectName: `MinusReps${slot.number}`
            text: "Lower the target"
            picture: "sign-minus"
            size: 18
            framed: true
            autoRepeat: true
            onClicked: slot.picker.MinusReps(slot.number)
        }
        Heading {
            Layout.preferredWidth: 50
            text: slot.reps
            size: 22
            horizontalAlignment: Text.AlignHCenter
        }
        IconButton {
            objectName: `AddReps${slot.number}`
            text: "Raise the target"
            picture: "sign-plus"
            size: 18
            framed: true
            autoRepeat: true
            onClicked: slot.picker.AddReps(slot.number)
        }
    }
}
