pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Shell
import Kinetra.Training
import Kinetra.Ui

ScenePage {
    id: page

    required property RestDayHandler picker

    title: "Rest days"
    backTo: -1
    backName: "Cancel"
    onBack: picker.Cancel()
    trailing: SetupStep {
        visible: !page.picker.changing
        step: 1
    }

    Spacer {}
    Emblem {
        name: "campfire"
        color: Theme.fire
        size: 110
    }
    Paragraph {
        text: "Muscle is built between workouts. Choose the days on which you recover, or none at all."
    }
    Spacer {}
    Repeater {
        model: ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]

        Toggle {
            required property int index
            required property string modelData

            objectName: modelData.toLowerCase()
            implicitHeight: 56
            text: modelData
            picture: checked ? "night-sleep" : "biceps"
            pictureColor: checked ? Theme.done : Theme.steel
            accent: checked ? Theme.done : "transparent"
            onToggled: page.picker.setRestDay(index + 1, checked)
        }
    }
    ActionButton {
        objectName: "Leave"
        primary: true
        text: page.picker.changing ? "SAVE" : "NEXT"
        onClicked: page.picker.Leave()
    }

    Dialog {
        open: page.picker.Info
        picture: "night-sleep"
        title: "Plan your recovery"
        text: "On a rest day your quest is only stretching, meditation and water. It keeps your streak alive, and "
            + "the dungeons stay closed."
        onDismissed: page.picker.CloseInfo()

        ActionButton {
            objectName: "CloseInfo"
            primary: true
            text: "GOT IT"
            onClicked: page.picker.CloseInfo()
        }
    }
}
