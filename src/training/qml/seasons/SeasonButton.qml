import QtQuick
import Kinetra.Ui

// The door to a season's event: a medal with a ribbon, pinned to the foot of the hero's portrait.
Pressable {
    id: button

    property string picture
    property color tint
    // Marks the medal when something waits behind it.
    property bool calling

    implicitWidth: ribbon.x + ribbon.width
    implicitHeight: 52

    Rectangle {
        id: ribbon
        anchors { bottom: parent.bottom; bottomMargin: 2 }
        x: 26
        width: caption.implicitWidth + 38
        height: 24
        radius: 12
        color: Theme.well
        border.color: button.tint

        Heading {
            id: caption
            anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
            text: button.text
            size: 12
        }
    }
    ButtonFace {
        width: 52
        height: 52
        radius: 26
        down: button.down
        accent: button.tint
        border.width: 2

        Picture {
            anchors.centerIn: parent
            name: button.picture
            color: button.tint
        }
        Badge {
            anchors { top: parent.top; right: parent.right }
            visible: button.calling
        }
    }
}
