import QtQuick
import Kinetra.Ui

// The landscape behind a page of the map, shaded where its title and its gates stand.
Item {
    id: land

    property alias name: scenery.name
    property bool dimmed

    anchors.fill: parent

    Backdrop {
        id: scenery
        anchors.fill: parent
        opacity: land.dimmed ? 0.55 : 1
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.ground, 0.75) }
            GradientStop { position: 0.25; color: "transparent" }
            GradientStop { position: 0.7; color: "transparent" }
            GradientStop { position: 1; color: Qt.alpha(Theme.ground, 0.9) }
        }
    }
}
