import QtQuick
import Kinetra.Ui

// What a chest on the shelf holds, and the button that buys it.
Dialog {
    id: info

    required property var chest
    property alias openName: button.objectName
    property alias openText: button.text
    property alias available: button.available
    property bool affordable

    signal bought

    picture: chest.closedIcon ?? ""
    accent: chest.colour ?? Theme.action
    title: chest.title ?? ""

    ActionButton {
        id: button
        implicitHeight: 56
        primary: info.affordable
        accent: primary ? "transparent" : Theme.health
        picture: "cut-diamond"
        text: `OPEN - ${info.chest.price}`
        onClicked: info.bought()
    }
}
