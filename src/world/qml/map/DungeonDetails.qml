import QtQuick
import QtQuick.Layouts
import Kinetra.Fight
import Kinetra.Ui
import Kinetra.World

// What a dungeon or the event holds, and the button that enters it.
Dialog {
    id: details

    required property DungeonWebManager map
    property bool showsDrops: true

    title: map.PopUpTitle

    Backdrop {
        Layout.fillWidth: true
        Layout.preferredHeight: 190
        name: details.map.PopUpImage
    }
    Paragraph {
        text: details.map.PopUpDescription
    }
    SectionTitle {
        visible: details.showsDrops
        text: "TOP DROPS"
    }
    LootList {
        visible: details.showsDrops
        model: details.map.DungeonTopDrops
    }
    ActionButton {
        objectName: "EnterDungeon"
        implicitHeight: 56
        primary: details.map.affordable
        accent: primary ? "transparent" : Theme.health
        picture: details.map.priced ? "two-coins" : ""
        pictureColor: Theme.action
        text: details.map.PopUpPrice
        onClicked: details.map.EnterDungeon()
    }
    Paragraph {
        text: "Entering takes one energy."
        size: 13
    }
}
