import QtQuick
import QtQuick.Layouts

// A card in the middle of the screen: a picture, a title, some words, and then its children in a column.
Popup {
    id: dialog

    default property alias body: column.data
    property string picture
    property color accent: Theme.action
    property string title
    property string text
    // The handler behind the cross in the corner, which also dismisses. Without one there is no cross.
    property string closeName

    Card {
        anchors.centerIn: parent
        width: Theme.width - 40
        height: column.implicitHeight + 44
        radius: 20
        accent: dialog.accent
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.title

        // A tap on the card is not a tap beside it.
        MouseArea {
            anchors.fill: parent
        }
        ColumnLayout {
            id: column
            x: 20
            y: 24
            width: parent.width - 40
            spacing: 12

            Emblem {
                visible: name !== ""
                name: dialog.picture
                color: dialog.accent
            }
            Heading {
                Layout.fillWidth: true
                Layout.leftMargin: dialog.picture === "" && cross.visible ? 26 : 0
                Layout.rightMargin: Layout.leftMargin
                visible: text !== ""
                text: dialog.title
                size: 24
                horizontalAlignment: Text.AlignHCenter
            }
            Paragraph {
                Layout.bottomMargin: 4
                visible: text !== ""
                text: dialog.text
            }
        }
        IconButton {
            id: cross

            readonly property bool closes: true

            objectName: dialog.closeName
            anchors { top: parent.top; right: parent.right; margins: 2 }
            visible: dialog.closeName !== ""
            text: "Close"
            picture: "sign-close"
            size: 18
            onClicked: dialog.dismissed()
        }
    }
}
