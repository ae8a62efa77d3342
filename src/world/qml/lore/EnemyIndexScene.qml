pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kinetra.Shell
import Kinetra.Ui
import Kinetra.World

ScenePage {
    id: page

    required property IndexHandler bestiary
    readonly property bool showsRanks: bestiary.openRank === ""

    title: showsRanks ? "Enemy index" : `${bestiary.openRank} enemies`
    backTo: -1
    backName: showsRanks ? door(SceneId.DungeonMapScene) : "BackButton"
    onBack: showsRanks ? go(SceneId.DungeonMapScene) : bestiary.BackButton()
    onShowsRanksChanged: enemies.positionViewAtBeginning()

    Paragraph {
        visible: page.showsRanks
        text: "Enter a dungeon of a rank to reveal its enemies."
    }
    ScrollGrid {
        id: grid
        visible: page.showsRanks
        model: page.bestiary.ranks
        columns: 2
        tileHeight: 176

        delegate: Pressable {
            id: tile

            required property string rank
            required property string known
            required property string bossIcon
            required property color bossColour
            required property bool revealed

            objectName: `ViewEnemies(${rank})`
            width: grid.tileWidth
            height: grid.tileHeight
            text: rank
            onClicked: page.bestiary.ViewEnemies(rank)

            background: ButtonFace {
                down: tile.down
                accent: Ranks.colour(tile.rank, Theme.line)
            }

            Portrait {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 14
                size: 108
                name: tile.bossIcon
                tint: tile.bossColour
                revealed: tile.revealed
            }
            RowLayout {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }

                Heading {
                    Layout.fillWidth: true
                    text: tile.rank
                    size: 20
                }
                Heading {
                    text: tile.known
                    color: tile.revealed ? Theme.done : Theme.muted
                }
            }
        }
    }
    ScrollList {
        id: enemies
        visible: !page.showsRanks
        model: page.bestiary.viewList

        delegate: Panel {
            id: enemy

            required property string enemyName
            required property string enemyDescription
            required property string enemyIcon
            required property color enemyColour
            required property bool revealed

            width: ListView.view.width
            padding: 12

            RowLayout {
                spacing: 16

                Portrait {
                    size: 92
                    name: enemy.enemyIcon
                    tint: enemy.enemyColour
                    revealed: enemy.revealed
                }
                ColumnLayout {
                    spacing: 4

                    Heading {
                        Layout.fillWidth: true
                        text: enemy.enemyName
                    }
                    Paragraph {
                        text: enemy.enemyDescription
                        size: 13
                        lineHeight: 1.05
                        horizontalAlignment: Text.AlignLeft
                    }
                }
            }
        }
    }

    // An enemy in its colours, or its shadow against a light.
    component Portrait: Picture {
        id: portrait

        property color tint
        property bool revealed

        color: revealed ? tint : "black"
        highlight: revealed ? Theme.mix(tint, "white", 0.6) : "black"

        Glow {
            z: -1
            anchors.centerIn: parent
            size: portrait.size * 1.4
            color: portrait.revealed ? portrait.tint : Theme.steel
            opacity: portrait.revealed ? 0.25 : 0.7
        }
    }
}
