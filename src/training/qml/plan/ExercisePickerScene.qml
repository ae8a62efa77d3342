pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kinetra.Shell
import Kinetra.Training
import Kinetra.Ui

ScenePage {
    id: page

    required property PlayerPrefrences picker

    title: "Daily plan"
    spacing: 6
    backTo: picker.ranked ? SceneId.HomeScene : SceneId.RestDayScene
    trailing: [
        SetupStep {
            visible: !page.picker.ranked
            step: 2
        },
        IconButton {
            objectName: "OpenInfo"
            text: "About the plan"
            picture: "sign-info"
            onClicked: page.picker.OpenInfo()
        }
    ]

    SectionTitle {
        text: "TAKE A READY PLAN"
    }
    DifficultyPopUps {
        picker: page.picker
    }
    SectionTitle {
        Layout.topMargin: 10
        text: "OR BUILD YOUR OWN"
    }
    Repeater {
        model: page.picker.plan

        PlanSlot {
            picker: page.picker
        }
    }
    ActionButton {
        objectName: "FinishSelection"
        Layout.topMargin: 6
        primary: true
        text: "USE THIS PLAN"
        onClicked: page.picker.FinishSelection()
    }

    ExerciseList {
        picker: page.picker
    }
    Dialog {
        open: page.picker.Info
        picture: "scroll-unfurled"
        title: "Your daily quest"
        text: "Choose four exercises that you can do every day. Harder ones pay more experience, but a missed day "
            + "costs your streak, so start with what you can keep up."
        onDismissed: page.picker.CloseInfo()

        ActionButton {
            objectName: "CloseInfo"
            primary: true
            text: "GOT IT"
            onClicked: page.picker.CloseInfo()
        }
    }
    Notice {
        cue: page.picker.SelectAll
        closeAfter: 1100
        text: "Choose all four exercises"
    }
    Notice {
        cue: page.picker.SelectReps
        closeAfter: 1100
        text: "Give every exercise a target"
    }
}
