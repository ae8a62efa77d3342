import QtQuick
import Kinetra.Ui

// One captured summon in the list.
Pressable {
    id: tile

    required property int summonId
    required property string summonName
    required property string summonIcon
    required property string summonRank
    required property bool summonEquipped

    objectName: `ViewItem(${summonId})`
    text: summonName

    background: ButtonFace {
        down: tile.down
        accent: tile.summonEquipped ? Theme.arcane : "transparent"
    }

    RankFrame {
        id: frame
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        picture: tile.summonIcon
        rank: tile.summonRank
    }
    Badge {
        anchors { horizontalCenter: frame.horizontalCenter; bottom: frame.bottom; bottomMargin: -6 }
        visible: tile.summonEquipped
        text: "In party"
        color: Theme.arcane
    }
    Paragraph {
        anchors { top: frame.bottom; bottom: parent.bottom; left: parent.left; right: parent.right; margins: 4 }
        text: tile.summonName
        size: 13
        lineHeight: 1
        color: Theme.text
    }
}
