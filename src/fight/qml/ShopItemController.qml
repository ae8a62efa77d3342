import QtQuick
import Kinetra.Ui

// One kind of consumable in the bag.
Pressable {
    id: tile

    required property int itemID
    required property string itemName
    required property string itemIcon
    required property string itemRank
    required property int itemCount

    objectName: `ViewItem(${itemID})`
    text: itemName

    background: ButtonFace {
        down: tile.down
    }

    RankFrame {
        id: frame
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        picture: tile.itemIcon
        rank: tile.itemRank
        size: 72
    }
    Badge {
        anchors { horizontalCenter: frame.right; bottom: frame.bottom }
        color: Theme.steel
        text: tile.itemCount
    }
    Paragraph {
        anchors { fill: parent; margins: 4; topMargin: 86 }
        text: tile.itemName
        size: 13
        lineHeight: 1
        color: Theme.text
    }
}
