import QtQuick
import QtQuick.Layouts
import Kinetra.Ui

// Items in their frames, one below the other. Beyond six, it scrolls.
ScrollList {
    Layout.preferredHeight: Math.min(count, 6.5) * 48 - spacing
    Layout.fillHeight: false
    visible: count > 0
    spacing: 4

    delegate: RowLayout {
        id: piece

        required property string itemName
        required property string itemIcon
        required property string itemRank

        width: ListView.view.width
        spacing: 12

        RankFrame {
            picture: piece.itemIcon
            rank: piece.itemRank
            size: 44
        }
        Label {
            Layout.fillWidth: true
            text: piece.itemName
            size: 16
        }
    }
}
