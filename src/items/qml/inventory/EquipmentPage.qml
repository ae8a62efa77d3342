pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kinetra.Items
import Kinetra.Ui

ColumnLayout {
    id: page

    required property InventoryManager inventory

    spacing: Theme.gap

    Panel {
        padding: 12

        GridLayout {
            columns: 5
            columnSpacing: 4

            Repeater {
                model: page.inventory.worn

                ItemSlot {
                    required property string category

                    objectName: `ViewEquippedItem(${category})`
                    text: category
                    onClicked: page.inventory.ViewEquippedItem(category)
                }
            }
        }
        Heading {
            Layout.fillWidth: true
            text: page.inventory.AccessoriesText
            size: 16
            color: Theme.action
            horizontalAlignment: Text.AlignHCenter
        }
    }
    ButtonRow {
        Tab {
            objectName: "OnlyEquipment"
            text: "Armour"
            current: page.inventory.onlyEquipment
            onClicked: page.inventory.OnlyEquipment()
        }
        Tab {
            objectName: "OnlyWeapons"
            text: "Weapons"
            current: page.inventory.onlyWeapons
            onClicked: page.inventory.OnlyWeapons()
        }
        Tab {
            objectName: "OnlyAccessories"
            text: "Accessories"
            current: page.inventory.onlyAccessories
            onClicked: page.inventory.OnlyAccessories()
        }
    }
    ScrollGrid {
        model: page.inventory.pieces
        tileHeight: page.inventory.EnableRemove ? 176 : 126
        emptyPicture: "backpack"
        emptyText: "No spare gear here. Dungeons, chests and the shop have more."
        delegate: ItemTile {
            id: tile

            required property int sellValue

            objectName: `ViewItemDesctiption(${itemID})`
            onClicked: page.inventory.ViewItemDesctiption(itemID)

            ActionButton {
                visible: page.inventory.EnableRemove
                objectName: `Remove(${tile.itemID})`
                implicitHeight: Theme.target
                text: `+${tile.sellValue}`
                picture: "two-coins"
                pictureColor: Theme.action
                accent: Theme.health
                size: 14
                Accessible.name: `Sell for ${tile.sellValue} coins`
                onClicked: page.inventory.Remove(tile.itemID)
            }
        }
    }
    ItemDetails {
        open: page.inventory.DescriptionBox
        item: page.inventory.viewed
        price: page.inventory.SellPrice
        closeName: "closeItemDescription"
        onDismissed: page.inventory.closeItemDescription()

        ActionButton {
            objectName: "EquipButton"
            visible: !page.inventory.EquippedItem
            primary: true
            text: "Equip"
            onClicked: page.inventory.EquipButton()
        }
        ActionButton {
            objectName: "UnequipButton"
            visible: page.inventory.EquippedItem
            text: "Unequip"
            onClicked: page.inventory.UnequipButton()
        }
    }
}
