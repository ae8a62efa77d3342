import QtQuick
import Kinetra.Ui

// One door of the bar at the foot of the home screen.
Pressable {
    id: button

    property string picture
    property bool calling

    implicitHeight: 72
    ringOutset: -2

    Column {
        anchors.centerIn: parent
        spacing: 4

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            name: button.picture
            size: 34

            Badge {
                anchors { horizontalCenter: parent.right; top: parent.top }
                visible: button.calling
                text: "!"
            }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: button.text
            size: 12
            color: Theme.muted
        }
    }
}
