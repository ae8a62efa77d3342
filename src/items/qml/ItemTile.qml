import QtQuick
import QtQuick.Layouts
import Kinetra.Ui

// A possession in a grid. Its children stand below its name.
Pressable {
    id: tile

    default property alias footer: column.data
    required property int itemID
    required property string itemName
    required property string itemIcon
    required property string rank
    // How many are owned, for what comes in stacks.
    property string stack
    readonly property ScrollGrid grid: GridView.view as ScrollGrid

    width: grid ? grid.tileWidth : 0
    height: grid ? grid.tileHeight : 0
    text: itemName
    opacity: available ? 1 : 0.45
    background: ButtonFace {
        down: tile.down
    }

    ColumnLayout {
        id: column
        anchors { fill: parent; margins: 5; topMargin: 9 }
        spacing: 0

        RankFrame {
            Layout.alignment: Qt.AlignHCenter
            picture: tile.itemIcon
            rank: tile.rank
            size: 76

            Badge {
                anchors { right: parent.right; bottom: parent.bottom; margins: -5 }
                visible: text !== ""
                text: tile.stack
            }
        }
        Paragraph {
            Layout.fillHeight: true
            text: tile.itemName
            size: 13
            color: Theme.text
            lineHeight: 0.9
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
