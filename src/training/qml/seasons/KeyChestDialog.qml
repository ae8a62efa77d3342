import QtQuick
import QtQuick.Layouts
import Kinetra.Training
import Kinetra.Ui

Dialog {
    id: dialog

    required property KeyChest chest

    open: chest.EventChestView
    duration: 400
    accent: Theme.fire
    title: "The key chest"
    text: "It holds one piece of equipment. Keys come from the key hunt, and from the pumpkins that "
        + "turn up all October."
    closeName: "CloseHalloweenChest"
    onDismissed: chest.CloseHalloweenChest()

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: 14

        Lantern {}
        Emblem {
            name: dialog.chest.closedPicture
            size: 150
            color: dialog.chest.colour
        }
        Lantern {}
    }
    Chip {
        Layout.alignment: Qt.AlignHCenter
        picture: "hourglass"
        text: dialog.chest.DaysLeft
    }
    Bar {
        value: dialog.chest.keyProgress
        text: `KEYS : ${dialog.chest.keys}`
        fill: Theme.fire
    }
    ActionButton {
        objectName: "OpenHalloweenChestButton"
        implicitHeight: 56
        primary: dialog.chest.affordable
        picture: "key"
        text: `OPEN FOR ${dialog.chest.price}`
        onClicked: dialog.chest.OpenHalloweenChestButton()
    }

    KeyChestReveal {
        chest: dialog.chest
    }
    Notice {
        cue: dialog.chest.tooFewKeys
        picture: "key"
        text: `The chest asks for ${dialog.chest.price} keys`
    }

    component Lantern: Picture {
        Layout.alignment: Qt.AlignBottom
        name: "pumpkin-lantern"
        size: 52
        color: Theme.action
    }
}
