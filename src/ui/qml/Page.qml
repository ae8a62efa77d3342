import QtQuick
import QtQuick.Layouts

// The root of a scene: a title bar with the way back, and then its children in a column.
FocusScope {
    id: page

    default property alias content: column.data
    // What is drawn behind the column, and what stands at the right end of the title bar.
    property alias backdrop: backdropLayer.data
    property alias trailing: trailingRow.data
    // Without a title there is no bar.
    property string title
    property int padding: Theme.margin
    property alias spacing: column.spacing
    // Whether there is a way back, by the arrow or by Escape, and the handler behind it.
    property bool canGoBack: true
    property string backName

    signal back

    width: Theme.width
    height: Theme.height
    focus: true

    Item {
        id: backdropLayer
        anchors.fill: parent
    }
    ColumnLayout {
        id: column
        anchors { fill: parent; margins: page.padding; topMargin: Math.min(page.padding, 8) }
        enabled: Layers.top === null && !Layers.blocked
        spacing: Theme.gap

        RowLayout {
            Layout.fillHeight: false
            Layout.minimumHeight: Theme.target
            visible: page.title !== ""
            spacing: 0

            IconButton {
                objectName: page.backName
                Layout.leftMargin: -14
                Layout.rightMargin: -4
                visible: page.canGoBack
                text: "Back"
                picture: "sign-back"
                size: 20
                onClicked: page.back()
            }
            Heading {
                Layout.fillWidth: true
                text: page.title
                size: 24
            }
            RowLayout {
                id: trailingRow
                Layout.fillWidth: false
                Layout.leftMargin: 6
                spacing: 6
            }
        }
    }
    Shortcut {
        sequence: "Escape"
        enabled: column.enabled && page.canGoBack
        onActivated: page.back()
    }
}
