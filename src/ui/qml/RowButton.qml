import QtQuick
import QtQuick.Layouts

// A wide button with a picture, a name and a line of detail. Its children stand at its right end.
Pressable {
    id: button

    default property alias trailing: trailingRow.data
    property string picture
    property color pictureColor: Theme.steel
    property int pictureSize: 30
    property string detail
    property color accent: "transparent"

    Layout.fillWidth: true
    implicitHeight: Math.max(50, row.implicitHeight + 20)
    opacity: available ? 1 : 0.55

    background: ButtonFace {
        down: button.down
        accent: button.accent
    }

    RowLayout {
        id: row
        anchors { fill: parent; leftMargin: 14; rightMargin: 14 }
        spacing: 12

        Picture {
            visible: button.picture !== ""
            name: button.picture
            size: button.pictureSize
            color: button.pictureColor
        }
        ColumnLayout {
            spacing: 2

            Heading {
                Layout.fillWidth: true
                text: button.text
                size: 16
            }
            Paragraph {
                visible: text !== ""
                text: button.detail
                size: 13
                lineHeight: 1
                horizontalAlignment: Text.AlignLeft
            }
        }
        RowLayout {
            id: trailingRow
            Layout.fillWidth: false
            spacing: 8
        }
    }
}
