import QtQuick
import QtQuick.Layouts
import Kinetra.Ui

Pressable {
    id: row

    required property int index
    required property string goal
    required property string reward
    required property bool paysTitle
    required property int completion
    required property bool claimable
    required property bool claimed

    readonly property var pictures: [
        "crossed-swords", "scroll-unfurled", "dungeon-gate", "two-coins", "cut-diamond", "coins-pile", "flame",
        "locked-chest", "three-friends", "broadsword", "broadsword", "broadsword", "broadsword", "broadsword",
        "broadsword", "rock-golem", "biceps", "lungs", "eye-target", "brain", "wingfoot", "growth", "backpack"
    ]
    // The goals from the tenth on count the items of these ranks.
    readonly property string rank: ["E-Rank", "D-Rank", "C-Rank", "B-Rank", "A-Rank", "S-Rank"][index - 9] ?? ""

    objectName: `ClaimMilestone(${index})`
    implicitHeight: content.implicitHeight + 24
    text: goal
    leads: claimable

    background: ButtonFace {
        down: row.down
        accent: row.claimed ? Theme.done : row.claimable ? Theme.action : "transparent"
    }

    RowLayout {
        id: content
        anchors { fill: parent; leftMargin: 12; rightMargin: 14 }
        spacing: 12

        RankFrame {
            size: 60
            picture: row.pictures[row.index]
            pictureColor: row.claimable ? Theme.action : Theme.steel
            rank: row.rank
        }
        ColumnLayout {
            spacing: 6

            Heading {
                Layout.fillWidth: true
                text: row.goal
                size: 15
                wrapMode: Text.Wrap
                fontSizeMode: Text.FixedSize
            }
            Bar {
                value: row.claimed ? 1 : row.completion / 100
                fill: row.claimed || row.claimable ? Theme.done : Theme.action
            }
            RowLayout {
                Layout.minimumHeight: 24
                spacing: 6

                Picture {
                    name: row.paysTitle ? "crown" : "cut-diamond"
                    size: 16
                    color: row.paysTitle ? Theme.action : Theme.gem
                }
                Label {
                    Layout.fillWidth: true
                    text: row.reward
                    size: 13
                    color: Theme.muted
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 11
                }
                Badge {
                    visible: row.claimable || row.claimed
                    text: row.claimed ? "DONE" : "CLAIM"
                    color: row.claimed ? Theme.done : Theme.action
                }
            }
        }
    }
}
