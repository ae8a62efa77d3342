import QtQuick
import QtQuick.Layouts

// The button that logs repetitions: the largest thing on its screen. Space presses it while it is the active one.
Pressable {
    id: counter

    // What a press adds, such as "+5". The text says what is being counted.
    property string step
    property int stepSize: 60
    property bool active: true
    readonly property bool amber: active && available

    Layout.fillWidth: true
    implicitHeight: 150
    radius: 22
    padding: 14

    background: ButtonFace {
        radius: counter.radius
        primary: counter.amber
        down: counter.down
    }

    contentItem: ColumnLayout {
        spacing: 0

        Heading {
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: counter.step
            size: counter.stepSize
            color: counter.amber ? Theme.ink : Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }
        Heading {
            Layout.fillWidth: true
            text: counter.text
            size: 22
            color: counter.amber ? Theme.ink : Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Shortcut {
        sequence: "Space"
        autoRepeat: false
        enabled: counter.active && counter.enabled && counter.visible
        onActivated: counter.clicked()
    }
}
