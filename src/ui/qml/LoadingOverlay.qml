import QtQuick

// Covers the screen while scenes are swapped, and blocks all input until it has lifted.
Item {
    id: overlay

    property bool covering
    property real progress: covering ? 1 : 0

    objectName: "Loading"
    visible: covering || progress > 0

    Behavior on progress {
        NumberAnimation { duration: 200; easing.type: Easing.InOutCubic }
    }

    MouseArea {
        anchors.fill: parent
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.ground
        opacity: overlay.progress
    }
    Emblem {
        anchors.centerIn: parent
        name: "weight-lifting-up"
        size: 96
        scale: overlay.progress
    }
}
