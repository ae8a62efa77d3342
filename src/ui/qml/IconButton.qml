import QtQuick

// A button that is only a picture. Its text is for screen readers.
Pressable {
    id: button

    property string picture
    property color color: Theme.steel
    property int size: 24
    property bool framed

    opacity: available ? 1 : 0.4

    background: ButtonFace {
        visible: button.framed
        down: button.down
    }

    Picture {
        anchors.centerIn: parent
        name: button.picture
        size: button.size
        color: button.color
    }
}
