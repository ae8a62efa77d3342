import QtQuick
import Kinetra.Ui

// A strip along the top of the window, for as long as the game can't be saved. It takes no input and blocks none.
Rectangle {
    id: strip

    required property string reason

    parent: Layers.host
    z: 1000
    width: Theme.width
    height: 16
    visible: reason !== ""
    color: Theme.health
    Accessible.role: Accessible.AlertMessage
    Accessible.name: warning.text

    Heading {
        id: warning
        anchors { fill: parent; leftMargin: 6; rightMargin: 6 }
        text: `Not saved: ${strip.reason}. Keep the game open.`
        size: 12
        color: Theme.ink
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
