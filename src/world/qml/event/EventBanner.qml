import QtQuick
import QtQuick.Layouts
import Kinetra.Ui
import Kinetra.World

// The door to the current event, and the button of its board.
RowLayout {
    id: banner

    required property DungeonWebManager map
    readonly property EventClient client: map.eventClient
    readonly property color tint: client.bannerTint || Theme.steel

    Layout.fillHeight: false
    visible: client.bannerText !== ""
    spacing: Theme.gap

    Pressable {
        objectName: "OpenDetails(Event)"
        Layout.fillWidth: true
        implicitHeight: 72
        text: banner.client.bannerText
        onClicked: banner.map.OpenDetails("Event")

        background: Rectangle {
            radius: Theme.radius
            border.color: banner.tint
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.mix(Theme.card, banner.tint, 0.42) }
                GradientStop { position: 0.6; color: Theme.card }
            }
        }

        RowLayout {
            anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
            spacing: 12

            Picture {
                name: banner.client.bannerFigure || "magic-portal"
                size: 56
                color: banner.tint
            }
            Heading {
                Layout.fillWidth: true
                text: banner.client.bannerText
                size: 16
            }
        }
    }
    Tile {
        objectName: "OpenEventLeaderboard"
        Layout.fillWidth: false
        implicitWidth: 72
        implicitHeight: 72
        text: "Scores"
        picture: "podium"
        pictureSize: 32
        pictureColor: Theme.action
        onClicked: banner.client.OpenEventLeaderboard()
    }
}
