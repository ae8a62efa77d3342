pragma ComponentBehavior: Bound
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

    Loader {
        Layout.fillWidth: true
        Layout.preferredHeight: 190
        active: details.visible
        clip: true

        sourceComponent: Backdrop {
            name: details.map.PopUpImage
        }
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
        primary: true
        text: details.map.PopUpPrice
        onClicked: details.map.EnterDungeon()
    }
    Paragraph {
        text: "Entering takes one energy."
        size: 13
    }
}
