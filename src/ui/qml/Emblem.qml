import QtQuick
import QtQuick.Layouts

// A large picture in its own light: the head of a popup, the middle of an empty list.
Picture {
    id: emblem

    Layout.alignment: Qt.AlignHCenter
    size: 84
    color: Theme.action

    Glow {
        z: -1
        anchors.centerIn: parent
        size: emblem.size * 1.9
        color: emblem.color
        opacity: 0.28
    }
}
