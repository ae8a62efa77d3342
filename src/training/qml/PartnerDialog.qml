import QtQuick
import Kinetra.Training
import Kinetra.Ui

Dialog {
    id: dialog

    required property StatusManager status
    required property int number

    motion: Motion.Unfold
    closeName: `CloseZiru(${number})`
    onDismissed: status.CloseZiru(number)

    ActionButton {
        objectName: "ViewZiru"
        primary: true
        text: "VISIT OUR PARTNER"
        onClicked: dialog.status.ViewZiru()
    }
}
