pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kinetra.Ui
import Kinetra.World

// One rank's land with its boss, and the gates of its four dungeons.
Item {
    id: land

    required property DungeonWebManager map
    required property string rank
    required property string backdrop
    required property int openingLevel
    required property bool locked
    required property string bossFigure
    required property color bossColour

    MapLand {
        name: land.backdrop
        dimmed: land.locked
    }
    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin; topMargin: 12; bottomMargin: 10 }
        spacing: 6

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillHeight: false
            spacing: Theme.gap

            RankBadge {
                rank: land.rank
                size: 32
            }
            Heading {
                text: `${land.rank} Dungeons`
                size: 22
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Glow {
                anchors.centerIn: boss
                size: boss.size * 1.6
                color: land.locked ? land.bossColour : "black"
                opacity: 0.55
            }
            Picture {
                id: boss
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                name: land.bossFigure
                size: Math.max(48, Math.min(parent.height - 6, 210))
                color: land.locked ? "#05070d" : land.bossColour
                highlight: land.locked ? color : Theme.mix(color, "white", 0.6)
            }
        }
        ButtonRow {
            visible: !land.locked
            spacing: 6

            Kind {
                kind: "Legs"
                picture: "leg"
            }
            Kind {
                kind: "Push"
                picture: "push"
            }
            Kind {
                kind: "Abs"
                picture: "abdominal-armor"
            }
            Kind {
                kind: "FullBody"
                text: "Full Body"
                picture: "strong-man"
            }
        }
        FactRow {
            implicitHeight: 84
            visible: land.locked
            picture: "padlock"
            text: `Opens at level ${land.openingLevel}`
            size: 24
        }
    }

    component Kind: Tile {
        property string kind
        readonly property string dungeon: `${land.rank} Dungeon - ${kind}`

        objectName: `OpenDetails(${dungeon})`
        implicitHeight: 84
        text: kind
        pictureSize: 42
        accent: Ranks.colour(land.rank, Theme.line)
        onClicked: land.map.OpenDetails(dungeon)
    }
}
