import QtQuick
import QtQuick.Layouts
import Kinetra.Items
import Kinetra.Shell
import Kinetra.Training
import Kinetra.Ui

ScenePage {
    id: home

    required property ExperienceManager experience
    required property HPMPManager pools
    required property StatusManager status
    required property DailyTask quest
    required property MilestonesController milestones
    required property TutorialController tutorial
    required property PumpkinCollectableScript pumpkin
    required property STATS stats
    required property CurrentTime clock
    required property MenuHandler menu
    required property ChestHandler chests
    required property RewardedAd doubleAdvert
    required property RewardedAd rescueAdvert

    canGoBack: false

    RowLayout {
        Layout.fillHeight: false
        Layout.rightMargin: -10
        Layout.bottomMargin: -8
        spacing: 6

        Chip {
            picture: "flame"
            pictureColor: Theme.fire
            text: home.quest.streak
        }
        CoinChip {
            text: home.wallet.coins
        }
        GemChip {
            text: home.wallet.gems
        }
        Item {
            Layout.fillWidth: true
        }
        Row {
            IconButton {
                objectName: "OpenEventPannel"
                text: "Key hunt"
                picture: "key"
                size: 26
                color: Theme.action
                onClicked: home.status.eventChallenges.OpenEventPannel()

                Badge {
                    anchors { top: parent.top; right: parent.right; margins: 5 }
                    visible: home.status.eventChallenges.anyClaimable
                }
            }
            IconButton {
                objectName: home.door(SceneId.SettingsScene)
                text: "Settings"
                picture: "cog"
                size: 28
                onClicked: home.go(SceneId.SettingsScene)
            }
        }
    }
    HeroHeader {
        page: home
        experience: home.experience
        pools: home.pools
        status: home.status
    }
    QuestCard {
        page: home
        quest: home.quest
        clock: home.clock
        menu: home.menu
    }
    ButtonRow {
        ChestsTile {
            chests: home.chests
        }
        Tile {
            objectName: "OpenDailyChallenges"
            text: "Challenges"
            detail: `${home.status.sideChallenges.doneCount} of 4`
            picture: "scroll-unfurled"
            onClicked: home.status.sideChallenges.OpenDailyChallenges()
        }
        Tile {
            objectName: "OpenMilestones"
            text: "Milestones"
            detail: calling ? "Claim" : "Lifetime goals"
            picture: "laurels-trophy"
            calling: home.milestones.anyClaimable
            onClicked: home.milestones.OpenMilestones()
        }
    }
    RowButton {
        objectName: home.door(SceneId.StatsScene)
        text: "Stats and skills"
        picture: "growth"
        onClicked: home.go(SceneId.StatsScene)

        Badge {
            visible: home.stats.AvailablePoints > 0
            text: home.stats.AvailablePoints
        }
    }
    HomeMenu {
        page: home
        menu: home.menu
        friendsCalling: home.status.FreindRequests
    }

    QuestPanels {
        doubleAdvert: home.doubleAdvert
        quest: home.quest
    }
    SideChallengeSheet {
        board: home.status.sideChallenges
    }
    EventChallengeSheet {
        board: home.status.eventChallenges
    }
    MilestoneSheet {
        milestones: home.milestones
        wallet: home.wallet
    }
    RebirthDialog {
        rite: home.status.rebirth
    }
    KeyChestDialog {
        chest: home.status.keyChest
    }
    GiftSheet {
        calendar: home.status.gifts
    }
    Pumpkin {
        parent: home
        pumpkin: home.pumpkin
    }
    StatsDialog {
        status: home.status
        stats: home.stats
    }
    LevelUpNotice {
        experience: home.experience
    }

    // Nothing may lie over the failure screen while its time runs, so what opens by itself waits for it.
    FailureScreen {
        id: failureScreen
        failure: home.status.failure
        advert: home.rescueAdvert
    }
    Tutorials {
        tutorial: home.tutorial
        held: failureScreen.open
    }
    HardeningDialog {
        open: choice.LevelUpPopUp && !failureScreen.open
        choice: home.status.hardening
    }
    PartnerDialog {
        open: home.status.ZiruPopUp1 && !failureScreen.open
        status: home.status
        number: 1
        picture: "gym-bag"
        title: "Gear for the real quest"
        text: "Your hero has armour. Our partner has kit for the one who does the push-ups."
    }
    PartnerDialog {
        open: home.status.ZiruPopUp2 && !failureScreen.open
        status: home.status
        number: 2
        picture: "water-bottle"
        title: "Refill your stamina"
        text: "No potion works on this side of the screen. See what our partner has in store."
    }
}
