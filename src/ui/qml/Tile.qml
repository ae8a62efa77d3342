import QtQuick
import QtQuick.Layouts

// A door with a picture above its name.
Pressable {
    id: tile

    property string picture
    property color pictureColor: Theme.steel
    property int pictureSize: 46
    property string detail
    property color detailColor: calling ? Theme.action : Theme.muted
    property color accent: "transparent"
    // Marks the tile when something waits behind it.
    property bool calling

    Layout.fillWidth: true
    implicitHeight: 112
    opacity: available ? 1 : 0.55

    background: ButtonFace {
        down: tile.down
        accent: tile.accent
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 12
        spacing: 3

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            height: size + 2
            name: tile.picture
            size: tile.pictureSize
            color: tile.pictureColor
        }
        Heading {
            width: parent.width
            text: tile.text
            size: 15
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            width: parent.width
            visible: text !== ""
            text: tile.detail
            size: 13
            color: tile.detailColor
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Badge {
        anchors { top: parent.top; right: parent.right; margins: 9 }
        visible: tile.calling
    }
}
