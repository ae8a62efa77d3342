import QtQuick
import QtQuick.Layouts
import Kinetra.Ui

// Loot in a row that scrolls sideways.
ListView {
    id: strip

    property alias emptyText: note.text

    Layout.fillWidth: true
    implicitHeight: 76
    orientation: ListView.Horizontal
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    delegate: Column {
        id: piece

        required property string itemName
        required property string itemIcon
        required property string itemRank

        width: 68
        spacing: 2

        RankFrame {
            anchors.horizontalCenter: parent.horizontalCenter
            picture: piece.itemIcon
            rank: piece.itemRank
            size: 46
        }
        Label {
            width: parent.width
            text: piece.itemName
            size: 11
            wrapMode: Text.Wrap
            maximumLineCount: 2
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Paragraph {
        id: note
        parent: strip
        anchors.fill: parent
        visible: strip.count === 0
        size: 13
    }
}
