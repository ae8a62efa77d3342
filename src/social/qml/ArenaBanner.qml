import QtQuick
import Kinetra.Ui

// The arena behind the top of a page, fading into the ground.
Backdrop {
    name: "arena"
    width: Theme.width
    height: 260

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.ground, 0.7) }
            GradientStop { position: 0.4; color: Qt.alpha(Theme.ground, 0.05) }
            GradientStop { position: 1; color: Theme.mix(Theme.groundTop, Theme.ground, 0.4) }
        }
    }
}
