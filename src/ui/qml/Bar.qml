import QtQuick
import QtQuick.Layouts

Rectangle {
    id: bar

    // From 0 to 1.
    property real value
    property color fill: Theme.action
    // Turn this off for a value that already moves smoothly.
    property bool animated: true
    property alias text: caption.text
    // What the bar measures. It stands at the left end, and the text then at the right.
    property alias name: nameLabel.text

    Layout.fillWidth: true
    implicitHeight: text === "" ? 10 : 21
    radius: height / 2
    color: Theme.well
    border.color: Theme.line
    Accessible.role: Accessible.ProgressBar
    Accessible.name: `${name} ${text}`.trim()

    Behavior on value {
        enabled: bar.animated

        NumberAnimation { duration: 220; easing.type: Easing.OutCubic }
    }

    Rectangle {
        x: 2
        y: 2
        visible: bar.value > 0
        width: Math.max(height, (bar.width - 4) * Math.min(bar.value, 1))
        height: bar.height - 4
        radius: height / 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.darker(bar.fill, 1.5) }
            GradientStop { position: 1; color: bar.fill }
        }
    }
    Heading {
        id: nameLabel
        x: 9
        height: bar.height
        visible: text !== ""
        size: 12
        style: Text.Outline
        styleColor: Theme.well
    }
    Heading {
        id: caption
        anchors.fill: parent
        leftPadding: bar.name === "" ? 0 : nameLabel.width + 13
        rightPadding: bar.name === "" ? 0 : 9
        size: 13
        horizontalAlignment: bar.name === "" ? Text.AlignHCenter : Text.AlignRight
        style: Text.Outline
        styleColor: Theme.well
    }
}
