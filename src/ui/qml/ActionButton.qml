import QtQuick
import QtQuick.Layouts

Pressable {
    id: button

    // The one amber action of a screen or a popup.
    property bool primary
    property string picture
    property color pictureColor: Theme.steel
    // Frames the button, for a chosen tab or a dangerous action.
    property color accent: "transparent"
    property int size: primary ? 19 : 16
    readonly property bool amber: primary && available

    Layout.fillWidth: true
    implicitWidth: Math.max(Theme.target, icon.room + Math.ceil(metrics.advanceWidth) + 1 + 2 * horizontalPadding)
    implicitHeight: primary ? 56 : 52
    horizontalPadding: 12
    opacity: available ? 1 : 0.55

    background: ButtonFace {
        radius: button.radius
        primary: button.amber
        down: button.down
        accent: button.accent
    }

    Row {
        anchors.centerIn: parent
        spacing: 8

        Picture {
            id: icon

            readonly property real room: button.picture === "" ? 0 : size + 8

            anchors.verticalCenter: parent.verticalCenter
            visible: button.picture !== ""
            name: button.picture
            size: button.size + 6
            color: button.amber ? Theme.ink : button.pictureColor
            highlight: button.amber ? Theme.ink : Theme.mix(color, "white", 0.6)
        }
        Heading {
            id: caption
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(Math.ceil(metrics.advanceWidth) + 1, button.availableWidth - icon.room)
            text: button.text
            size: button.size
            font.capitalization: button.primary ? Font.AllUppercase : Font.MixedCase
            color: button.amber ? Theme.ink : Theme.text
            horizontalAlignment: Text.AlignHCenter
        }
    }
    TextMetrics {
        id: metrics
        font: caption.font
        text: button.text
    }
}
