pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kinetra.Shell
import Kinetra.Ui
import Kinetra.World

ScenePage {
    id: page

    required property DungeonWebManager map
    required property PageSwiperDungeons swiper
    required property RewardedAd energyAdvert

    title: "Dungeons"
    trailing: CoinChip {
        text: page.map.Coins
    }

    EnergyMeter {
        map: page.map

        ActionButton {
            objectName: "ShowAd"
            Layout.fillWidth: false
            implicitHeight: Theme.target
            visible: page.energyAdvert.offered
            picture: "film-projector"
            pictureColor: Theme.gem
            accent: Theme.gem
            text: "+1"
            Accessible.name: "Watch an advert for one energy"
            onClicked: page.energyAdvert.ShowAd()
        }
    }
    EventBanner {
        map: page.map
    }
    // The pages give up height to whatever else the map shows.
    RankPages {
        map: page.map
        swiper: page.swiper
    }
    ButtonRow {
        Gate {
            text: "Training"
            picture: "scarecrow"
            pictureColor: "#f0c860"
        }
        Gate {
            text: "Endless"
            picture: "infinity"
            pictureColor: Theme.gem
        }
        Tile {
            objectName: "OpenEliteTrials"
            implicitHeight: 82
            text: "Elite Trials"
            picture: "laurel-crown"
            pictureSize: 40
            pictureColor: Theme.arcane
            onClicked: page.map.OpenEliteTrials()
        }
    }
    SectionTitle {
        text: "ONCE A DAY"
    }
    ButtonRow {
        visible: page.map.SpecialDungeons.length > 0

        Special {
            text: "All Enemies"
            picture: "minions"
            pictureColor: Theme.fire
        }
        Special {
            text: "The Four Golems"
            picture: "rock-golem"
            pictureColor: "#c9a98a"
        }
        Special {
            text: "Only Bosses"
            picture: "crowned-skull"
            pictureColor: Theme.health
        }
    }
    Paragraph {
        Layout.preferredHeight: 82
        visible: page.map.SpecialDungeons.length === 0
        text: "You have entered all of today's specials. They open again tomorrow."
    }
    ButtonRow {
        Door {
            scene: SceneId.SummonsScene
            text: "Summons"
            picture: "wolf-head"
        }
        Door {
            scene: SceneId.EnemyIndexScene
            text: "Enemies"
            picture: "book-cover"
        }
        Door {
            scene: SceneId.StoryScene
            text: "Story"
            picture: "scroll-unfurled"
        }
    }

    Item {
        visible: false

        DungeonDetails {
            map: page.map
            open: page.map.DetailsPopUp
            closeName: "CloseDetails"
            onDismissed: page.map.CloseDetails()
        }
        DungeonDetails {
            map: page.map
            open: page.map.EventPopUp
            showsDrops: false
            closeName: "CloseEventDetails"
            onDismissed: page.map.CloseEventDetails()
        }
        EventBoard {
            client: page.map.eventClient
        }
        EliteTrialsDialog {
            map: page.map
        }
        Notice {
            cue: page.map.NotEnoughMoney
            closeAfter: 1000
            accent: Theme.health
            text: page.map.refusalText
        }
    }

    // Its text is the dungeon's name.
    component Gate: Tile {
        objectName: `OpenDetails(${text})`
        implicitHeight: 82
        pictureSize: 40
        onClicked: page.map.OpenDetails(text)
    }
    component Special: Gate {
        visible: Array.from(page.map.SpecialDungeons).includes(text)
        accent: pictureColor
    }
    component Door: ActionButton {
        property int scene

        objectName: page.door(scene)
        horizontalPadding: 6
        size: 15
        onClicked: page.go(scene)
    }
}
