import QtQuick
import Kinetra.Items
import Kinetra.Shell
import Kinetra.Ui

ScenePage {
    id: page

    required property InventoryManager inventory
    required property ItemsManager items
    required property ChestHandler chests
    readonly property var captions: ["", "Items", "Inventory", "Chests", ""]

    title: captions[swiper.currentPage]
    trailing: CoinChip {
        text: `Coins = ${page.wallet.coins}`
    }

    PageSwiper {
        id: swiper
        currentPage: 2
        onCurrentPageChanged: page.inventory.RefreshInventory()

        ConsumablesPage {
            x: swiper.offsetOf(1)
            width: swiper.width
            height: swiper.height
            visible: swiper.shows(1)
            items: page.items
        }
        EquipmentPage {
            x: swiper.offsetOf(2)
            width: swiper.width
            height: swiper.height
            visible: swiper.shows(2)
            inventory: page.inventory
        }
        ChestPanel {
            x: swiper.offsetOf(3)
            y: 120
            width: swiper.width
            visible: swiper.shows(3)
            chests: page.chests
        }
    }
    ButtonRow {
        ActionButton {
            objectName: "Items"
            visible: swiper.currentPage > 1
            text: `‹ ${page.captions[swiper.currentPage - 1]}`
            onClicked: swiper.turn(-1)
        }
        ActionButton {
            objectName: "EnableSellItem"
            visible: swiper.currentPage === 2
            text: page.inventory.EnableRemove ? "Done" : "Sell"
            accent: page.inventory.EnableRemove ? Theme.health : "transparent"
            onClicked: page.inventory.EnableSellItem()
        }
        ActionButton {
            objectName: "Chests"
            visible: swiper.currentPage < swiper.maxPage
            text: `${page.captions[swiper.currentPage + 1]} ›`
            onClicked: swiper.turn(1)
        }
    }
}
