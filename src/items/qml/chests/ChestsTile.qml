import QtQuick
import Kinetra.Items
import Kinetra.Ui

// The home screen's door to the timed chests, and the sheet behind it.
Tile {
    id: tile

    required property ChestHandler chests

    objectName: "OpenChests"
    text: "Chests"
    detail: calling ? "Ready" : `${chests.count} of 3`
    picture: "locked-chest"
    pictureColor: Theme.action
    calling: chests.ChestNotification
    onClicked: chests.OpenChests()

    Sheet {
        open: tile.chests.ChestsView
        snug: true
        title: "Chests"
        picture: "locked-chest"
        closeName: "CloseChests"
        onDismissed: tile.chests.CloseChests()

        ChestPanel {
            chests: tile.chests
        }
    }
}
