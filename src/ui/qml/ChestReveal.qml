import QtQuick
import QtQuick.Layouts

// A chest that rattles and bursts open. Its children, as a rule PrizeCards, stand in a column below it.
Popup {
    id: reveal

    default property alias prizes: column.data
    property string title
    property string closedPicture
    property string openPicture
    property color tint: Theme.action
    property bool lidOpen
    // Whether all has been shown, so that the player may leave.
    property bool finished
    // The handler behind the button, which also dismisses.
    property string closeName

    dimming: 0.96
    dismissable: finished
    onLidOpenChanged: if (lidOpen) sparks.play()

    ColumnLayout {
        anchors.centerIn: parent
        width: Theme.width - 56
        spacing: Theme.gap

        Heading {
            Layout.fillWidth: true
            text: reveal.title
            size: 28
            color: reveal.tint
            horizontalAlignment: Text.AlignHCenter
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: 270

            Radiance {
                anchors.centerIn: parent
                visible: reveal.lidOpen
                size: 330
                color: reveal.tint
            }
            Emblem {
                anchors.centerIn: parent
                name: reveal.lidOpen ? reveal.openPicture : reveal.closedPicture
                size: 170
                color: reveal.tint
                scale: reveal.lidOpen ? 1 : 0.8

                Behavior on scale {
                    NumberAnimation { duration: 700; easing.type: Easing.OutElastic }
                }
                SequentialAnimation on rotation {
                    running: reveal.open && !reveal.lidOpen
                    loops: Animation.Infinite
                    alwaysRunToEnd: true

                    NumberAnimation { to: -7; duration: 60 }
                    NumberAnimation { to: 7; duration: 110 }
                    NumberAnimation { to: 0; duration: 60 }
                    PauseAnimation { duration: 140 }
                }
            }
            Sparks {
                id: sparks
                anchors.centerIn: parent
                reach: 210
                duration: 900
                color: reveal.tint
            }
        }
        ColumnLayout {
            id: column
            spacing: Theme.gap
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: 64

            ActionButton {
                objectName: reveal.closeName
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                visible: reveal.finished
                primary: true
                text: "COLLECT"
                onClicked: reveal.dismissed()
            }
        }
    }
}
