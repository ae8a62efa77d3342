import QtQuick
import Kinetra.Ui

// The game's name over its opening scene, behind the login and start screens.
Item {
    anchors.fill: parent

    Backdrop {
        width: parent.width
        height: 600
        name: "dawn"
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 330
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.2; color: Theme.ground }
            GradientStop { position: 1; color: Theme.ground }
        }
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 96
        spacing: 4

        Emblem {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "weight-lifting-up"
            size: 150
        }
        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "KINETRA"
            size: 58
            font.letterSpacing: 5
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Train for real. Level up for good."
            size: 16
        }
    }
}
