pragma ComponentBehavior: Bound
import QtQuick

// Shards that fly out from this point and drop.
Item {
    id: sparks

    property color color: Theme.action
    property real reach: 150
    property int duration: 650
    property real progress: 1

    function play() {
        flying.restart();
    }

    visible: progress < 1
    opacity: 1 - progress * progress

    Repeater {
        model: 16

        Rectangle {
            required property int index
            // The golden angle scatters the shards evenly without a visible pattern.
            readonly property real angle: index * 2.4
            readonly property real distance: sparks.reach * (0.45 + index * 7 % 12 / 20) * Math.sqrt(sparks.progress)

            x: Math.cos(angle) * distance
            y: Math.sin(angle) * distance + 50 * sparks.progress * sparks.progress
            width: 10 + index % 3 * 5
            height: 4
            rotation: angle * 180 / Math.PI
            antialiasing: true
            color: index % 3 === 0 ? "white" : sparks.color
        }
    }
    NumberAnimation { id: flying; target: sparks; property: "progress"; from: 0; to: 1; duration: sparks.duration }
}
