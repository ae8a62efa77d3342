import QtQuick
import QtQuick.Layouts

// A short message that closes by itself. It takes no input and blocks none.
Card {
    id: notice

    // Bind this to the component's cue.
    property int cue
    property string text
    property string picture: "sign-info"
    property alias motion: mover.kind
    property int duration: 300
    property int delay: 0
    // From the cue until the notice starts to close.
    property int closeAfter: 1800

    parent: Layers.host
    z: 1000
    x: (Theme.width - width) / 2
    y: 84
    width: Theme.width - 56
    height: Math.max(64, row.implicitHeight + 28)
    visible: mover.progress > 0
    accent: Theme.action
    border.width: 2
    transform: [mover.scaling]
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    onCueChanged: showing.restart()

    Motion {
        id: mover
        target: notice
    }
    SequentialAnimation {
        id: showing

        PauseAnimation { duration: notice.delay }
        NumberAnimation { target: mover; property: "progress"; to: 1; duration: notice.duration }
        PauseAnimation { duration: Math.max(0, notice.closeAfter - notice.delay - notice.duration) }
        NumberAnimation { target: mover; property: "progress"; to: 0; duration: notice.duration }
    }
    RowLayout {
        id: row
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 16 }
        spacing: 14

        Picture {
            name: notice.picture
            size: 34
            color: notice.accent
        }
        Paragraph {
            text: notice.text
            size: 16
            color: Theme.text
            horizontalAlignment: Text.AlignLeft
        }
    }
}
