import QtQuick
import QtQuick.Layouts
import Kinetra.Ui

// One term of a challenge, between the buttons that lower and raise it.
RowLayout {
    id: stepper

    property alias picture: fact.picture
    property alias tint: fact.tint
    property alias text: fact.text
    property string lessName
    property string moreName

    signal less
    signal more

    spacing: 8

    ActionButton {
        objectName: stepper.lessName
        Layout.fillWidth: false
        implicitWidth: 56
        text: "−"
        size: 26
        Accessible.name: `Less than ${stepper.text}`
        onClicked: stepper.less()
    }

    FactRow {
        id: fact
    }

    ActionButton {
        objectName: stepper.moreName
        Layout.fillWidth: false
        implicitWidth: 56
        text: "+"
        size: 26
        Accessible.name: `More than ${stepper.text}`
        onClicked: stepper.more()
    }
}
