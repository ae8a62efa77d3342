import QtQuick
import QtQuick.Layouts
import Kinetra.Shell
import Kinetra.Ui

// The referrals, and the two questions that come before something is destroyed.
Item {
    id: popups

    required property SettingManager settings

    visible: false

    Dialog {
        id: referrals

        readonly property bool guest: popups.settings.accountId === ""

        open: popups.settings.ReferralsPopUp
        motion: Motion.Unfold
        closeDelay: 1000
        picture: "three-friends"
        title: "Invite a friend"
        text: guest ? "A guest has no account id. Sign out on the start screen and create an account to get one."
                    : "Training is easier together. This is your account id, to give to a friend."
        closeName: "CloseReferrals"
        onDismissed: popups.settings.CloseReferrals()

        Heading {
            Layout.fillWidth: true
            visible: !referrals.guest
            text: `ID ${popups.settings.accountId}`
            size: 44
            color: Theme.action
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Dialog {
        open: popups.settings.dropExperiencePopUp
        motion: Motion.Unfold
        picture: "anticlockwise-rotation"
        accent: Theme.health
        title: "Reset this level's XP?"
        text: "You keep your level, but lose the experience gathered towards the next."
        onDismissed: popups.settings.CloseSetXP0()

        ButtonRow {
            ActionButton {
                objectName: "SetXP0"
                implicitHeight: 56
                accent: Theme.health
                text: "Reset"
                onClicked: popups.settings.SetXP0()
            }
            ActionButton {
                objectName: "CloseSetXP0"
                primary: true
                text: "KEEP IT"
                onClicked: popups.settings.CloseSetXP0()
            }
        }
    }
    Dialog {
        open: popups.settings.DeleteAccountPopUp
        motion: Motion.Unfold
        dismissable: !popups.settings.deleting
        picture: "trash-can"
        accent: Theme.health
        title: "Delete your account?"
        text: "Your account, your friends and your hero with all that it owns will be gone for good."
        onDismissed: popups.settings.CloseDeleteAccount()

        ButtonRow {
            ActionButton {
                objectName: "DeleteAccount"
                implicitHeight: 56
                available: !popups.settings.deleting
                accent: Theme.health
                text: available ? "Delete" : "Deleting..."
                onClicked: popups.settings.DeleteAccount()
            }
            ActionButton {
                objectName: "CloseDeleteAccount"
                available: !popups.settings.deleting
                primary: true
                text: "KEEP IT"
                onClicked: popups.settings.CloseDeleteAccount()
            }
        }
    }
    Notice {
        cue: popups.settings.experienceDropped
        picture: "anticlockwise-rotation"
        text: "This level's experience is back at 0"
    }
    Notice {
        cue: popups.settings.deletionFailed
        closeAfter: 3000
        accent: Theme.health
        text: referrals.guest ? "A guest has no account to delete"
                              : "The account could not be deleted. Try again later."
    }
}
