import QtQuick
import QtQuick.Layouts
import Kinetra.Training
import Kinetra.Ui

// The chest rattles and opens, and its prize rises above it.
Popup {
    id: reveal

    required property KeyChest chest

    open: chest.ChestOpening
    duration: 100
    dimming: 0.97
    dismissable: chest.CloseButton
    onDismissed: chest.CloseChestResults()

    Emblem {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 460
        name: reveal.chest.lidOpen ? reveal.chest.openPicture : reveal.chest.closedPicture
        size: 200
        color: reveal.chest.colour

        SequentialAnimation on rotation {
            running: reveal.open

            PauseAnimation { duration: 1000 }
            SequentialAnimation {
                loops: 4

                NumberAnimation { to: -7; duration: 50 }
                NumberAnimation { to: 7; duration: 100 }
                NumberAnimation { to: 0; duration: 50 }
            }
        }
    }
    Panel {
        x: 60
        y: 150
        width: Theme.width - 2 * x
        padding: 22
        accent: prize.rankColor
        visible: reveal.chest.lidOpen
        transformOrigin: Item.Bottom

        SequentialAnimation on scale {
            running: reveal.chest.lidOpen

            PropertyAction { value: 0 }
            PauseAnimation { duration: 500 }
            NumberAnimation { from: 0; to: 1; duration: 800; easing.type: Easing.InOutCubic }
        }

        RankFrame {
            id: prize
            Layout.alignment: Qt.AlignHCenter
            size: 160
            picture: reveal.chest.prizePicture
            rank: reveal.chest.prizeRank
        }
        Heading {
            Layout.fillWidth: true
            text: reveal.chest.prizeName
            size: 24
            horizontalAlignment: Text.AlignHCenter
        }
        Paragraph {
            text: reveal.chest.prizeRank
        }
    }
    ActionButton {
        objectName: "CloseChestResults"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 60 }
        visible: reveal.chest.CloseButton
        primary: true
        text: "COLLECT"
        onClicked: reveal.chest.CloseChestResults()

        NumberAnimation on opacity {
            running: reveal.chest.CloseButton
            from: 0
            to: 1
            duration: 400
        }
    }
}
