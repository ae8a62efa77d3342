import QtQuick
import QtQuick.Layouts
import Kinetra.Shell
import Kinetra.Training
import Kinetra.Ui

Dialog {
    id: screen

    required property FailureCountdown failure
    required property RewardedAd advert

    open: failure.FailedPopUp
    delay: 200
    dimming: 0.92
    dismissable: false
    picture: "skull-crossed-bones"
    accent: Theme.health
    title: "You missed two days"
    text: "When the time runs out, your level, stats, skills and rebirths return to the start, and half of your "
        + "coins and gems are lost. Your items stay."

    Heading {
        Layout.alignment: Qt.AlignHCenter
        text: screen.failure.FailedTimer
        size: 58
        color: Theme.health
    }
    AdvertButton {
        advert: screen.advert
        leads: true
        pictureSize: 40
        text: "Watch three adverts"
        detail: "Then you are spared"

        Heading {
            text: screen.failure.adsWatchedText
            size: 22
        }
    }
    RowButton {
        objectName: "UseItem"
        leads: true
        available: screen.failure.itemOwned
        accent: available ? Theme.action : "transparent"
        picture: screen.failure.itemPicture
        pictureColor: Theme.action
        pictureSize: 40
        text: screen.failure.itemName
        detail: available ? "Owned. Use it to be spared." : "You have none"
        onClicked: screen.failure.UseItem()
    }
    ActionButton {
        objectName: "GiveUp"
        accent: Theme.health
        text: "Give up and start over"
        onClicked: screen.failure.GiveUp()
    }
}
