import QtQuick
import QtQuick.Layouts
import Kinetra.Ui

// A chest on the shop's shelf.
Tile {
    required property var chest

    implicitHeight: 136
    text: chest.title ?? ""
    detail: `${chest.price} Gems`
    picture: chest.closedIcon ?? ""
    pictureColor: chest.colour ?? Theme.action
    pictureSize: 72
    accent: pictureColor
    Layout.preferredWidth: 1
}
