import QtQuick

// Turns whatever it holds.
Item {
    id: turntable

    property bool canRotate: true
    // Degrees a second.
    property real speed: 10

    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height

    NumberAnimation on rotation {
        running: turntable.canRotate && turntable.visible && turntable.speed !== 0
        from: 0
        to: turntable.speed < 0 ? -360 : 360
        duration: 360000 / Math.max(Math.abs(turntable.speed), 1)
        loops: Animation.Infinite
    }
}
