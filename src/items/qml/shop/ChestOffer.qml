import QtQuick
import QtQuick.Layouts
import Kinetra.Ui

// A chest on the shop's shelf.
Tile {
    required property var chest
    property bool affordable: true

    implicitHeight: 136
    text: chest.title ?? ""
    detail: `${chest.price} Gems`
    picture: chest.closedIcon ?? ""
    pictureColor: chest.colour ?? Theme.action
    pictureSize: 72
    accent: affordable ? pictureColor : "transparent"
    detailColor: !affordable ? Theme.health : calling ? Theme.action : Theme.muted
    Layout.preferredWidth: 1
}
