pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kinetra.Fight
import Kinetra.Shell
import Kinetra.Training
import Kinetra.Ui

ScenePage {
    id: page

    required property DungeonManagerNEW fight
    required property RewardedAd continueAdvert
    required property ExperienceManager experience
    required property HPMPManager pools

    backTo: -1
    onBack: fight.OpenGiveUp()

    backdrop: [
        Rectangle {
            anchors.fill: parent
            color: Theme.ground
        },
        FightStage {
            height: 420
            visible: page.fight.hasRun
            fight: page.fight
        },
        // The hero's side, which is red in a corrupt run and flashes at a wound.
        Rectangle {
            id: heroSide

            readonly property real atRest: page.fight.isDungeonCorrupt ? 0.3 : 0

            anchors { fill: parent; topMargin: 300 }
            opacity: atRest
            gradient: Gradient {
                GradientStop { position: 0; color: "#00ff0000" }
                GradientStop { position: 0.3; color: wound.running ? "#ff0000" : "#ff6b6b" }
            }

            NumberAnimation on opacity { id: wound; running: false; from: 0.6; to: heroSide.atRest; duration: 1000 }
            OnCue {
                cue: page.fight.narrator.PlayerTakeDamage
                onFired: wound.restart()
            }
        }
    ]

    RowLayout {
        Layout.fillHeight: false
        Layout.topMargin: 8

        Heading {
            Layout.fillWidth: true
            text: page.fight.enemy.EnemyHealthText
            size: 19
        }
        Heading {
            text: page.fight.enemy.EnemyCountText
            color: Theme.steel
        }
    }
    Bar {
        Layout.topMargin: -4
        implicitHeight: 16
        value: page.fight.enemy.EnemyHealthSlider
        fill: Theme.health
    }
    Flow {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 0
        spacing: 6

        Chip {
            visible: page.fight.enemy.IsBossText
            picture: "crowned-skull"
            pictureColor: Theme.health
            text: "BOSS"
        }
        Chip {
            visible: page.fight.isDungeonCorrupt
            picture: "tentacles-skull"
            pictureColor: Theme.arcane
            text: "CORRUPT"
        }
        Repeater {
            model: page.fight.readied

            Chip {
                required property string modelData

                picture: "sparkles"
                pictureColor: Theme.arcane
                text: modelData
            }
        }
        Chip {
            visible: page.fight.queued > 0
            picture: "punch-blast"
            text: `${page.fight.queued} ready`
        }
    }
    Card {
        readonly property bool telling: page.fight.narrator.FightTextBox !== ""

        Layout.fillWidth: true
        implicitHeight: 50
        opacity: telling || page.fight.awaitingStart ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: 120 }
        }

        Paragraph {
            anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
            text: page.fight.awaitingStart ? page.fight.dungeonName : page.fight.narrator.FightTextBox
            size: 16
            lineHeight: 1
            color: Theme.text
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
        }
    }
    PoolBars {
        pools: page.pools
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: 328

        SetControls {
            anchors.fill: parent
            visible: !card.visible
            fight: page.fight
        }
        EnemyCard {
            id: card
            anchors.fill: parent
            visible: scale > 0
            enabled: page.fight.awaitingStart
            scale: page.fight.awaitingStart ? 1 : 0
            fight: page.fight

            Behavior on scale {
                NumberAnimation { duration: 300; easing.type: Easing.InOutCubic }
            }
        }
    }
    ButtonRow {
        ActionButton {
            objectName: "OpenSkills"
            available: page.fight.gameStart
            picture: "spell-book"
            text: "Skills"
            onClicked: page.fight.kit.OpenSkills()
        }
        ActionButton {
            objectName: "OpenShop"
            picture: "knapsack"
            text: "Bag"
            onClicked: page.fight.kit.OpenShop()
        }
        ActionButton {
            objectName: "OpenGiveUp"
            picture: "flying-flag"
            text: "Give up"
            onClicked: page.fight.OpenGiveUp()
        }
    }

    Item {
        visible: false

        KitPopUps {
            kit: page.fight.kit
            pools: page.pools
        }
        CaptureScreen {
            outcome: page.fight.outcome
            enemy: page.fight.enemy
        }
        VictoryDialog {
            page: page
            outcome: page.fight.outcome
        }
        DefeatDialog {
            advert: page.continueAdvert
            page: page
            outcome: page.fight.outcome
        }
        Dialog {
            open: page.fight.GiveUpPopUp
            picture: "flying-flag"
            accent: Theme.health
            title: "Give up?"
            text: "The experience, coins, gems and loot of this run will be lost."
            onDismissed: page.fight.CloseGiveUp()

            ActionButton {
                objectName: "CloseGiveUp"
                primary: true
                text: "KEEP FIGHTING"
                onClicked: page.fight.CloseGiveUp()
            }
            ActionButton {
                objectName: "GiveUp"
                accent: Theme.health
                text: "Give up"
                onClicked: page.fight.GiveUp()
            }
        }
        Dialog {
            open: !page.fight.hasRun
            dimming: 1
            picture: "dungeon-gate"
            title: "No such dungeon"
            text: "This gate leads nowhere. Choose another on the map."
            dismissable: false

            WayOut {
                page: page
            }
        }
        Notice {
            y: 120
            cue: page.fight.narrator.materialGained
            picture: page.fight.narrator.materialPicture
            accent: page.fight.narrator.materialColour || Theme.action
            text: page.fight.narrator.MaterialGainedText
        }
        LevelUpNotice {
            experience: page.experience
        }
    }
}
