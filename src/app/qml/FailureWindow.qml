import QtQuick
import QtQuick.Layouts
import Kinetra.Ui

// Why the game cannot start, for a player who started it from the desktop's menu, where nobody reads what it
// writes to its standard error.
Window {
    id: window

    required property string reason

    title: "Kinetra"
    width: Theme.width
    height: content.implicitHeight + 2 * content.anchors.margins
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    color: Theme.ground
    visible: true

    Rectangle {
        anchors.fill: parent
        gradient: Theme.groundFall
    }

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.margins: Theme.margin + 4
        spacing: Theme.gap + 4

        Heading {
            Layout.fillWidth: true
            text: "Kinetra cannot start"
            size: 22
            horizontalAlignment: Text.AlignHCenter
        }
        Paragraph {
            text: window.reason
            size: 16
        }
        ActionButton {
            objectName: "Close"
            primary: true
            text: "Close"
            focus: true
            Keys.onEscapePressed: window.close()
            onClicked: window.close()
        }
    }
}
