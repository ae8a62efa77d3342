import QtQuick
import Kinetra.Training
import Kinetra.Ui

ChestReveal {
    id: reveal

    required property KeyChest chest

    open: chest.ChestOpening
    title: "Key Chest"
    closedPicture: chest.closedPicture
    openPicture: chest.openPicture
    tint: chest.colour
    lidOpen: chest.lidOpen
    finished: chest.CloseButton
    closeName: "CloseChestResults"
    onDismissed: chest.CloseChestResults()

    PrizeCard {
        shown: reveal.lidOpen
        picture: reveal.chest.prizePicture
        rank: reveal.chest.prizeRank
        text: reveal.chest.prizeName
        detail: reveal.chest.prizeRank
    }
}
