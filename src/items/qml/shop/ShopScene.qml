pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kinetra.Items
import Kinetra.Shell
import Kinetra.Ui

ScenePage {
    id: page

    required property ShopHandler shop
    property bool showsChests

    title: "Shop"
    trailing: [
        Chip {
            text: `Coins = ${page.wallet.coins}`
            textColor: Theme.action
        },
        Chip {
            text: `Gems = ${page.wallet.gems}`
            textColor: Theme.gem
        }
    ]

    ButtonRow {
        Tab {
            objectName: "ShowOffers"
            text: "Daily offers"
            current: !page.showsChests
            onClicked: page.showsChests = false
        }
        Tab {
            objectName: "ShowChests"
            text: "Chests and gems"
            current: page.showsChests
            onClicked: page.showsChests = true
        }
    }
    ScrollGrid {
        visible: !page.showsChests
        model: page.shop.ItemDisplaySlots
        tileHeight: 160
        emptyPicture: "shop"
        emptyText: "The merchant is unpacking today's wares…"
        delegate: ItemTile {
            id: offer

            required property int index
            required property string price
            required property bool itemSold
            required property bool affordable

            objectName: `ViewDailyItem(${index})`
            available: !itemSold
            opacity: itemSold ? 0.45 : affordable ? 1 : 0.8
            onClicked: page.shop.ViewDailyItem(index)

            CoinChip {
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: 3
                text: offer.itemSold ? "SOLD" : offer.price
                textColor: offer.affordable || offer.itemSold ? Theme.text : Theme.health
                pictureColor: offer.affordable ? Theme.action : Theme.muted
            }
        }
    }
    ScrollColumn {
        visible: page.showsChests

        ChestShelf {
            chests: page.shop.chests
            rankChest: page.shop.rankChest
        }
        ConverterPanel {
            converter: page.shop.converter
        }
    }
    ItemDetails {
        open: page.shop.DescriptionBox
        item: page.shop.viewed
        price: page.shop.ItemPrice
        closeName: "closeItemDescription"
        onDismissed: page.shop.closeItemDescription()

        ActionButton {
            objectName: "BuyDailyItem"
            implicitHeight: 56
            primary: page.shop.affordable
            accent: primary ? "transparent" : Theme.health
            text: primary ? "Buy" : "Too few coins"
            onClicked: page.shop.BuyDailyItem()
        }
    }
    ItemReveal {
        open: page.shop.RewardPopUp
        delay: 300
        duration: 400
        title: "It's yours!"
        item: page.shop.viewed
        closeName: "AcceptRewardScreen"
        onDismissed: page.shop.AcceptRewardScreen()
    }
    Notice {
        cue: page.shop.notEnoughMoney
        text: page.shop.message
        closeAfter: 1300
    }
}
