import QtQuick

Rectangle {
    z: 10
    anchors.fill: parent
    anchors.margins: -3
    color: "transparent"
    border.width: 2
    border.color: Theme.text
}
