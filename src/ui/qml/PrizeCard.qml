import QtQuick
import QtQuick.Layouts

// One thing that the player has won. It keeps its room while hidden, and springs out when it is `shown`.
Card {
    id: card

    property string picture
    property alias pictureColor: frame.pictureColor
    property string rank
    property string text
    property string detail
    property bool shown: true

    Layout.fillWidth: true
    implicitHeight: 84
    accent: frame.rankColor
    opacity: shown ? 1 : 0
    scale: shown ? 1 : 0.3
    onShownChanged: if (shown) sparks.play()

    Behavior on scale {
        NumberAnimation { duration: 450; easing.type: Easing.OutBack }
    }

    RowLayout {
        anchors { fill: parent; margins: 10 }
        visible: card.shown
        spacing: 14

        RankFrame {
            id: frame
            picture: card.picture
            rank: card.rank
            size: 64
        }
        ColumnLayout {
            spacing: 3

            Heading {
                Layout.fillWidth: true
                text: card.text
            }
            Paragraph {
                visible: text !== ""
                text: card.detail
                size: 13
                lineHeight: 1
                horizontalAlignment: Text.AlignLeft
            }
        }
    }
    Sparks {
        id: sparks
        x: 42
        y: 42
        reach: 80
        color: card.accent
    }
}
