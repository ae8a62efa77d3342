import QtQuick
import QtQuick.Layouts

// A panel that takes most of the screen: a title with a cross, and then its children in a column.
Popup {
    id: sheet

    default property alias body: column.data
    property alias trailing: trailingRow.data
    property string title
    property string picture
    property color accent: Theme.action
    // The handler behind the cross, which also dismisses.
    property string closeName
    // Whether to be only as high as the column needs.
    property bool snug

    motion: Motion.Slide
    duration: 600

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: -radius }
        height: (sheet.snug ? column.implicitHeight + 24 : Theme.height - 20) + radius
        radius: 24
        border.color: Theme.line
        gradient: Theme.groundFall
        Accessible.role: Accessible.Dialog
        Accessible.name: sheet.title

        // A tap on the sheet is not a tap beside it.
        MouseArea {
            anchors.fill: parent
        }
        ColumnLayout {
            id: column
            anchors { fill: parent; margins: Theme.margin; topMargin: 8; bottomMargin: Theme.margin + parent.radius }
            spacing: Theme.gap

            RowLayout {
                Layout.fillHeight: false
                Layout.rightMargin: -8
                spacing: Theme.gap

                Picture {
                    visible: name !== ""
                    name: sheet.picture
                    size: 28
                    color: sheet.accent
                }
                Heading {
                    Layout.fillWidth: true
                    text: sheet.title
                    size: 23
                }
                RowLayout {
                    id: trailingRow
                    Layout.fillWidth: false
                }
                IconButton {
                    readonly property bool closes: true

                    objectName: sheet.closeName
                    text: "Close"
                    picture: "sign-close"
                    size: 20
                    onClicked: sheet.dismissed()
                }
            }
        }
    }
}
