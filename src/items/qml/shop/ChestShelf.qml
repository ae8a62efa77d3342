import QtQuick
import QtQuick.Layouts
import Kinetra.Items
import Kinetra.Shell
import Kinetra.Ui

ColumnLayout {
    id: shelf

    required property ShopChests chests
    required property RankChest rankChest

    spacing: Theme.gap

    GridLayout {
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        ChestOffer {
            objectName: "ViewGoldenChest"
            affordable: shelf.chests.goldenAffordable
            chest: shelf.chests.golden
            onClicked: shelf.chests.ViewGoldenChest()
        }
        ChestOffer {
            objectName: "ViewWoodenChest"
            affordable: shelf.chests.woodenAffordable
            chest: shelf.chests.wooden
            onClicked: shelf.chests.ViewWoodenChest()
        }
        ChestOffer {
            objectName: "OpenDaily"
            Layout.columnSpan: shelf.rankChest.offered ? 1 : 2
            chest: shelf.chests.daily
            detail: shelf.chests.DailyChestText
            calling: shelf.chests.dailyUnlocked
            onClicked: shelf.chests.OpenDaily()
        }
        ChestOffer {
            objectName: "ViewRankChest"
            visible: shelf.rankChest.offered
            available: !shelf.rankChest.openedToday
            affordable: shelf.rankChest.affordable || !available
            chest: shelf.rankChest.chest
            detail: available ? `${chest.price} Gems` : "Back tomorrow"
            onClicked: shelf.rankChest.ViewRankChest()
        }
    }
    AdvertButton {
        advert: shelf.chests.advert
        text: "Unlock a free daily chest"
    }
    ChestInfo {
        open: shelf.chests.goldenChestInfo
        affordable: shelf.chests.goldenAffordable
        motion: Motion.Unfold
        chest: shelf.chests.golden
        text: "Two pieces of gear and one item, with better odds of a high rank."
        openName: "OpenGoldenChest"
        closeName: "CloseGoldenChest"
        onBought: shelf.chests.OpenGoldenChest()
        onDismissed: shelf.chests.CloseGoldenChest()
    }
    ChestInfo {
        open: shelf.chests.woodenChestInfo
        affordable: shelf.chests.woodenAffordable
        motion: Motion.Unfold
        chest: shelf.chests.wooden
        text: "Two pieces of gear and one item."
        openName: "OpenWoodenChest"
        closeName: "CloseWoodenChest"
        onBought: shelf.chests.OpenWoodenChest()
        onDismissed: shelf.chests.CloseWoodenChest()
    }
    ChestInfo {
        open: shelf.rankChest.RankChestInfo
        duration: 400
        chest: shelf.rankChest.chest
        title: shelf.rankChest.ChestRankName
        text: shelf.rankChest.RankChestInfoText
        affordable: shelf.rankChest.affordable
        available: affordable
        openText: shelf.rankChest.OpeningCostText
        openName: "OpenRankChest"
        closeName: "CloseRankChestView"
        onBought: shelf.rankChest.OpenRankChest()
        onDismissed: shelf.rankChest.CloseRankChestView()
    }
    ChestResults {
        opening: shelf.chests.openingGoldenChest
        closeName: "closeGoldChestResults"
        onDismissed: shelf.chests.closeGoldChestResults()
    }
    ChestResults {
        opening: shelf.chests.openingWoodenChest
        closeName: "closeWoodenChestResults"
        onDismissed: shelf.chests.closeWoodenChestResults()
    }
    ChestResults {
        opening: shelf.chests.openingDailyChest
        closeName: "closeDailyChestResults"
        onDismissed: shelf.chests.closeDailyChestResults()
    }
    ChestResults {
        opening: shelf.rankChest.opening
        duration: 400
        closeName: "CloseRankChestResults"
        onDismissed: shelf.rankChest.CloseRankChestResults()

        PrizeCard {
            shown: shelf.rankChest.opening.prizesShown >= 2
            picture: "two-coins"
            pictureColor: Theme.action
            text: shelf.rankChest.CoinsRecievedText
        }
        PrizeCard {
            shown: shelf.rankChest.opening.prizesShown >= 3
            picture: "cut-diamond"
            pictureColor: Theme.gem
            text: shelf.rankChest.GemsRecievedText
        }
        AdvertButton {
            advert: shelf.rankChest.advert
            // It keeps its room, so that the prizes do not move when it appears.
            opacity: shelf.rankChest.opening.finished ? 1 : 0
            available: shelf.rankChest.opening.finished
            text: "Double the coins and gems"
        }
    }
}
