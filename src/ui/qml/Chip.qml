import QtQuick

// A picture and a number: a balance, a streak, a price.
Rectangle {
    property alias picture: icon.name
    property alias pictureColor: icon.color
    property alias text: caption.text
    property alias textColor: caption.color

    implicitWidth: row.implicitWidth + 22
    implicitHeight: 32
    radius: height / 2
    color: Theme.well
    border.color: Theme.line

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6

        Picture {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            visible: name !== ""
            size: 18
            color: Theme.action
        }
        Heading {
            id: caption
            anchors.verticalCenter: parent.verticalCenter
            size: 15
        }
    }
}
