pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Ui

// Two turning rings with signs between them.
JustRotate {
    id: circle

    property color color

    width: 370
    height: 370

    Repeater {
        model: [370, 306]

        Rectangle {
            required property int modelData

            anchors.centerIn: parent
            width: modelData
            height: modelData
            radius: modelData / 2
            color: "transparent"
            border { width: 2; color: circle.color }
        }
    }
    Repeater {
        model: 12

        Picture {
            required property int index

            x: (circle.width - size) / 2 + 169 * Math.sin(index * Math.PI / 6)
            y: (circle.height - size) / 2 - 169 * Math.cos(index * Math.PI / 6)
            rotation: index * 30
            name: ["triquetra", "third-eye", "moon"][index % 3]
            size: 22
            color: circle.color
        }
    }
}
