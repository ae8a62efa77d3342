import QtQuick

// Draws the eye to something that waits for the player. Without a text it is a dot.
Rectangle {
    property alias text: caption.text

    implicitHeight: text === "" ? 12 : 24
    implicitWidth: text === "" ? 12 : Math.max(24, caption.implicitWidth + 12)
    radius: height / 2
    color: Theme.action

    Heading {
        id: caption
        anchors.centerIn: parent
        size: 14
        color: Theme.ink
    }
}
