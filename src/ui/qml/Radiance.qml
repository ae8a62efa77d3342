pragma ComponentBehavior: Bound

import QtQuick

// Turning rays of light behind a prize.
JustRotate {
    id: radiance

    property color color: Theme.action
    property real size: 300

    implicitWidth: size
    implicitHeight: size
    speed: -36

    Repeater {
        model: 6

        Rectangle {
            required property int index

            anchors.centerIn: parent
            width: index % 2 === 0 ? 16 : 7
            height: radiance.size
            rotation: index * 30
            antialiasing: true
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.alpha(radiance.color, 0) }
                GradientStop { position: 0.5; color: Qt.alpha(radiance.color, 0.5) }
                GradientStop { position: 1; color: Qt.alpha(radiance.color, 0) }
            }
        }
    }
    Glow {
        anchors.centerIn: parent
        size: radiance.size
        color: radiance.color
        opacity: 0.5
    }
}
