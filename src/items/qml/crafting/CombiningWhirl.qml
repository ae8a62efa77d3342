pragma ComponentBehavior: Bound

import QtQuick
import Kinetra.Ui

// The five pieces appear in a ring, whirl, and melt into its middle.
Item {
    id: whirl

    property alias pieces: ring.model
    property alias running: whirling.running
    property real appeared
    property real radius

    Glow {
        anchors.centerIn: parent
        size: 360
        color: Theme.arcane
        opacity: 0.9 - whirl.radius / 170
    }
    Repeater {
        id: ring

        RankFrame {
            required property int index
            required property string itemIcon
            required rank

            x: Math.sin(index * 0.4 * Math.PI) * whirl.radius - size / 2
            y: -Math.cos(index * 0.4 * Math.PI) * whirl.radius - size / 2
            picture: itemIcon
            rotation: -whirl.rotation
            scale: Math.max(0, Math.min(whirl.appeared - index, 1, whirl.radius / 70))
        }
    }
    SequentialAnimation {
        id: whirling

        PropertyAction { target: whirl; property: "radius"; value: 120 }
        PropertyAction { target: whirl; property: "rotation"; value: 0 }
        NumberAnimation { target: whirl; property: "appeared"; from: -1; to: 5; duration: 1500 }
        ParallelAnimation {
            NumberAnimation {
                target: whirl
                property: "rotation"
                to: -1800
                duration: 4400
                easing.type: Easing.InQuad
            }
            NumberAnimation { target: whirl; property: "radius"; to: 0; duration: 4400; easing.type: Easing.InCubic }
        }
    }
}
