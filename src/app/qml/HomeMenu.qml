import QtQuick
import QtQuick.Layouts
import Kinetra.Shell
import Kinetra.Ui

// The bar at the foot of the home screen, and the popups of its doors.
Rectangle {
    id: bar

    required property ScenePage page
    required property MenuHandler menu
    property bool friendsCalling

    Layout.fillWidth: true
    Layout.margins: -Theme.margin
    Layout.topMargin: 2
    implicitHeight: 76
    color: "#0e1422"

    Rectangle {
        width: parent.width
        height: 1
        color: Theme.line
    }
    ButtonRow {
        anchors.fill: parent
        spacing: 0

        NavigationButton {
            objectName: bar.page.door(SceneId.InventoryScene)
            text: "Inventory"
            picture: "backpack"
            onClicked: bar.page.go(SceneId.InventoryScene)
        }
        NavigationButton {
            objectName: bar.page.door(SceneId.ShopScene)
            text: "Shop"
            picture: "shop"
            onClicked: bar.page.go(SceneId.ShopScene)
        }
        NavigationButton {
            objectName: "EnterDungeonPage"
            text: "Dungeons"
            picture: "dungeon-gate"
            onClicked: bar.menu.EnterDungeonPage()
        }
        NavigationButton {
            objectName: "OpenCrafting"
            text: "Crafting"
            picture: "anvil"
            onClicked: bar.menu.OpenCrafting()
        }
        NavigationButton {
            objectName: bar.page.door(SceneId.FriendsScene)
            text: "Friends"
            picture: "three-friends"
            calling: bar.friendsCalling
            onClicked: bar.page.go(SceneId.FriendsScene)
        }
    }

    Dialog {
        open: bar.menu.RestDayPopUp
        picture: "campfire"
        accent: Theme.fire
        title: "Today is a rest day"
        text: "The dungeons are closed while you recover. They will be there tomorrow."
        closeName: "ClosePopUp"
        onDismissed: bar.menu.ClosePopUp()
    }
    Dialog {
        open: bar.menu.CraftingPopUp
        title: "Crafting"
        closeName: "CloseCrafting"
        onDismissed: bar.menu.CloseCrafting()

        RowButton {
            objectName: bar.page.door(SceneId.CombiningScene)
            implicitHeight: 88
            picture: "cauldron"
            pictureColor: Theme.arcane
            pictureSize: 52
            text: "Combine"
            detail: "Five pieces become one of the next rank"
            onClicked: bar.page.go(SceneId.CombiningScene)
        }
        RowButton {
            objectName: bar.page.door(SceneId.ForgingScene)
            implicitHeight: 88
            picture: "anvil"
            pictureColor: Theme.fire
            pictureSize: 52
            text: "Forge"
            detail: "Strengthen a piece with dungeon materials"
            onClicked: bar.page.go(SceneId.ForgingScene)
        }
    }
}
