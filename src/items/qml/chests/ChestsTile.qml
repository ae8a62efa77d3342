// The Loader of Qt 6.4 cannot make a bound component.
// qmllint disable unqualified

import QtQuick
import QtQuick.Layouts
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
        id: sheet
        open: tile.chests.ChestsView
        snug: true
        title: "Chests"
        picture: "locked-chest"
        closeName: "CloseChests"
        onDismissed: tile.chests.CloseChests()

        Loader {
            Layout.fillWidth: true
            active: sheet.visible
            sourceComponent: ChestPanel {
                chests: tile.chests
            }
        }
    }
}
