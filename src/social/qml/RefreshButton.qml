import QtQuick
import Kinetra.Social
import Kinetra.Ui

IconButton {
    required property FreindsManager manager

    objectName: "Redraw"
    text: "Refresh"
    picture: "clockwise-rotation"
    onClicked: manager.Redraw()
}
