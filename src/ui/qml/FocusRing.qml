import QtQuick

Rectangle {
    id: ring

    z: 10
    anchors.fill: parent
    anchors.margins: -3
    color: "transparent"
    border.width: 3
    border.color: Theme.text

    // Sets the ring off from an amber face.
    Rectangle {
        anchors { fill: parent; margins: 3 }
        radius: Math.max(ring.radius - 3, 0)
        color: "transparent"
        border.width: 2
        border.color: Theme.ground
    }
}
