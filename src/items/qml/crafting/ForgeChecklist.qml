pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kinetra.Items
import Kinetra.Ui

// The set of exercises that heats the forge.
Sheet {
    id: sheet

    required property ForgingManager forge

    open: forge.LiveForgePopUp
    title: "Work the forge"
    picture: "anvil-impact"
    accent: Theme.fire
    closeName: "CancelForge"
    onDismissed: forge.CancelForge()

    Repeater {
        model: sheet.forge.checklist

        TapCounter {
            required property string type
            required property string counter
            required property int amount
            required property bool reached
            required property bool isNext

            objectName: `plusReps(${type})`
            Layout.fillHeight: true
            step: reached ? "Done" : `+${amount}`
            text: counter
            active: isNext
            onClicked: sheet.forge.plusReps(type)
        }
    }
    ActionButton {
        objectName: "FinishForge"
        primary: sheet.forge.setDone
        text: "Finish"
        onClicked: sheet.forge.FinishForge()
    }
    Notice {
        cue: sheet.forge.FinishFirst
        motion: Motion.Unfold
        text: "Finish all four exercises first."
    }
    Dialog {
        open: sheet.forge.CancelPopUp
        motion: Motion.Unfold
        picture: "anvil"
        accent: Theme.health
        title: "Let the forge go cold?"
        text: "You keep the piece, but the materials are lost."
        onDismissed: sheet.forge.NoCancel()

        ButtonRow {
            ActionButton {
                objectName: "YesCancel"
                text: "Give up"
                accent: Theme.health
                onClicked: sheet.forge.YesCancel()
            }
            ActionButton {
                objectName: "NoCancel"
                primary: true
                text: "Keep going"
                onClicked: sheet.forge.NoCancel()
            }
        }
    }
}
