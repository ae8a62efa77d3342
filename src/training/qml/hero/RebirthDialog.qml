import QtQuick
import Kinetra.Training
import Kinetra.Ui

// The offer of the next tier, and everything that it opens.
Dialog {
    id: dialog

    required property RebirthRite rite

    open: rite.RebirthPopUp
    picture: "ouroboros"
    accent: Theme.arcane
    title: `Rebirth ${rite.tierNumber} of ${rite.tierCount}`
    text: "Begin again at level 1, as a race that learns faster."
    closeName: "CloseRebirth"
    onDismissed: rite.CloseRebirth()

    Panel {
        Paragraph {
            text: dialog.rite.RequirementText
            color: Theme.text
            horizontalAlignment: Text.AlignLeft
        }
        Bar {
            value: dialog.rite.levelProgress
            text: dialog.rite.levelText
            fill: dialog.rite.levelProgress < 1 ? Theme.arcane : Theme.done
        }
    }
    Panel {
        spacing: 4

        SectionTitle {
            text: "REWARD"
        }
        Paragraph {
            text: dialog.rite.StatsText
            color: Theme.done
            horizontalAlignment: Text.AlignLeft
        }
    }
    ActionButton {
        objectName: "RebirthButton"
        implicitHeight: 56
        primary: dialog.rite.RebirthNotification
        text: "BE REBORN"
        onClicked: dialog.rite.RebirthButton()
    }

    Dialog {
        open: dialog.rite.RebirthConfirmPopUp
        picture: "ankh"
        accent: Theme.arcane
        title: "Leave this life behind?"
        text: "Your level, stats and skills return to the start. You keep your coins, gems, items, titles, rank "
            + "and streak."
        onDismissed: dialog.rite.UnconfirmRebirth()

        ButtonRow {
            ActionButton {
                objectName: "UnconfirmRebirth"
                leads: true
                implicitHeight: 56
                text: "Not yet"
                onClicked: dialog.rite.UnconfirmRebirth()
            }
            ActionButton {
                objectName: "ConfirmRebirth"
                primary: true
                text: "YES"
                onClicked: dialog.rite.ConfirmRebirth()
            }
        }
    }
    RebirthSequence {
        rite: dialog.rite
    }
    Notice {
        cue: dialog.rite.levelTooLow
        accent: Theme.arcane
        text: "Your level is too low for this rebirth"
    }
    Notice {
        cue: dialog.rite.MaxRebirthPopUp
        motion: Motion.Unfold
        duration: 500
        closeAfter: 2000
        picture: "ouroboros"
        accent: Theme.arcane
        text: "You have reached the last rebirth. No race stands above yours."
    }
}
