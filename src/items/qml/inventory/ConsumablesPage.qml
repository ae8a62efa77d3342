pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kinetra.Items
import Kinetra.Ui

ColumnLayout {
    id: page

    required property ItemsManager items

    ScrollGrid {
        model: page.items.consumables
        emptyPicture: "backpack"
        emptyText: "No items yet. Every chest holds one, and the shop sells three a day."
        delegate: ItemTile {
            required property int itemCount

            objectName: `ViewItem(${itemID})`
            stack: itemCount
            onClicked: page.items.ViewItem(itemID)
        }
    }
    ItemDetails {
        open: page.items.ItemDetailsPopUp
        item: page.items.viewed
        price: page.items.SellPrice
        closeName: "CloseItemDetails"
        onDismissed: page.items.CloseItemDetails()

        ActionButton {
            objectName: "SellItemOpen"
            text: "Sell"
            onClicked: page.items.SellItemOpen()
        }
    }
    Dialog {
        open: page.items.SellItemPopUp
        picture: "two-coins"
        title: `Number To Sell : ${page.items.AmountSelling}`
        closeName: "SellItemClose"
        onDismissed: page.items.SellItemClose()

        Slider {
            objectName: "SellSlider"
            to: page.items.owned
            stepSize: 1
            value: page.items.AmountSelling
            Accessible.name: "Number to sell"
            onMoved: page.items.SliderSlided(Math.round(value))
        }
        ActionButton {
            objectName: "SellItem"
            primary: true
            text: `Sell for ${page.items.proceeds} coins`
            onClicked: page.items.SellItem()
        }
    }
}
