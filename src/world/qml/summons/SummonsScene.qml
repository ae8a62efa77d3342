pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kinetra.Shell
import Kinetra.Training
import Kinetra.Ui
import Kinetra.World

ScenePage {
    id: page

    required property SummonsHandler summons
    required property ExperienceManager experience

    title: "Summons"
    backTo: SceneId.DungeonMapScene
    trailing: [
        CoinChip { text: page.wallet.coins },
        GemChip { text: page.wallet.gems }
    ]

    Panel {
        accent: Theme.arcane

        Item {
            Layout.fillWidth: true
            implicitHeight: 130

            Glow {
                anchors.centerIn: parent
                size: 230
                color: Theme.arcane
            }
            JustRotate {
                anchors.centerIn: parent
                canRotate: page.summons.TimeRemaining !== ""
                speed: 18

                Picture {
                    name: "divided-spiral"
                    size: 110
                    color: Theme.arcane
                }
            }
        }
        PartySlots {
            summons: page.summons
        }
        ColumnLayout {
            Layout.preferredHeight: 56
            Layout.fillHeight: false
            spacing: 4

            ActionButton {
                objectName: "OpenPartyDungeon"
                visible: page.summons.SendToDungeon
                primary: true
                text: "SEND TO A DUNGEON"
                onClicked: page.summons.OpenPartyDungeon()
            }
            Heading {
                id: countdown
                Layout.fillWidth: true
                visible: text !== ""
                text: page.summons.TimeRemaining
                size: 21
                horizontalAlignment: Text.AlignHCenter
            }
            Bar {
                visible: countdown.visible
                value: page.summons.partyProgress
                fill: Theme.arcane
            }
            ActionButton {
                objectName: "CollectRewardPressed"
                visible: page.summons.CollectReward
                primary: true
                text: "COLLECT REWARD"
                picture: "open-treasure-chest"
                onClicked: page.summons.CollectRewardPressed()
            }
            Paragraph {
                visible: !page.summons.SendToDungeon && !countdown.visible && !page.summons.CollectReward
                text: "Place a summon in the party, and it will clear dungeons while you are away."
                size: 14
            }
        }
    }
    SectionTitle {
        text: "CAPTURED"
    }
    ScrollGrid {
        id: grid
        model: page.summons.Summons
        tileHeight: 132
        emptyPicture: "wolf-head"
        emptyText: "No summons yet. Beat a dungeon's boss for a chance to capture it."

        delegate: SummonsController {
            width: grid.tileWidth
            height: grid.tileHeight
            onClicked: page.summons.ViewSummonDesctiption(summonId)
        }
    }

    SummonPopUps {
        visible: false
        summons: page.summons
    }
    LevelUpNotice {
        experience: page.experience
    }
}
