pragma ComponentBehavior: Bound

import QtQuick
import Kinetra.Items
import Kinetra.Ui

// The reveal of a chest, with the possessions that it gave.
ChestReveal {
    id: results

    required property ChestOpening opening
    readonly property var chest: opening.chest

    open: opening.showing
    title: chest.title ?? ""
    closedPicture: chest.closedIcon ?? ""
    openPicture: chest.openIcon ?? ""
    tint: chest.colour ?? Theme.action
    lidOpen: opening.lidOpen
    finished: opening.finished

    Repeater {
        model: results.opening.ItemsGained

        PrizeCard {
            required property int index
            required property string itemName
            required property string itemIcon
            required property string firstLine
            required property string secondLine
            required rank

            shown: index < results.opening.prizesShown
            picture: itemIcon
            text: itemName
            detail: secondLine === "None" ? firstLine : `${firstLine} · ${secondLine}`
        }
    }
}
