pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kinetra.Ui
import Kinetra.World

// Where the player tells how many repetitions the set had.
ColumnLayout {
    id: controls

    required property EventHandler realm

    Layout.fillHeight: false
    spacing: Theme.gap

    RowLayout {
        spacing: 8

        Step { amount: -5 }
        Step { amount: -1 }
        Heading {
            Layout.fillWidth: true
            text: controls.realm.RepsAchieved
            size: 56
            horizontalAlignment: Text.AlignHCenter
        }
        Step { amount: 1 }
        Step { amount: 10 }
    }
    TapCounter {
        objectName: "IncreaseDecreaseReps(5)"
        implicitHeight: 134
        step: "+5"
        text: `How many ${controls.realm.ExerciseTypeText}?`
        onClicked: controls.realm.IncreaseDecreaseReps(5)
    }
    ActionButton {
        objectName: "ConfirmRepsButton"
        leads: true
        implicitHeight: 60
        text: "CONFIRM"
        size: 20
        picture: "sign-tick"
        pictureColor: Theme.done
        accent: Theme.done
        onClicked: controls.realm.ConfirmRepsButton()
    }

    component Step: ActionButton {
        property int amount

        objectName: `IncreaseDecreaseReps(${amount})`
        Layout.fillWidth: false
        implicitWidth: 56
        implicitHeight: 56
        horizontalPadding: 4
        text: amount > 0 ? `+${amount}` : amount
        size: 20
        onClicked: controls.realm.IncreaseDecreaseReps(amount)
    }
}
