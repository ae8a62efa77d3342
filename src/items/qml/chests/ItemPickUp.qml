import QtQuick
import QtQuick.Layouts
import Kinetra.Ui

// The chest in one slot of the panel. It rocks once it is ready to be opened.
Pressable {
    id: chest

    property bool held
    property bool waiting

    Layout.fillWidth: true
    implicitHeight: 124
    text: "Golden chest"
    background: ButtonFace {
        down: chest.down
        accent: chest.available ? Theme.action : "transparent"
    }

    Emblem {
        anchors.centerIn: parent
        name: "locked-chest"
        size: 80
        color: chest.held && !chest.waiting ? Theme.action : Theme.muted
        opacity: !chest.held ? 0.1 : chest.waiting ? 0.4 : 1

        SequentialAnimation on rotation {
            running: chest.enabled && chest.visible
            loops: 3
            alwaysRunToEnd: true

            NumberAnimation { to: -8; duration: 90 }
            NumberAnimation { to: 8; duration: 160 }
            NumberAnimation { to: 0; duration: 90 }
            PauseAnimation { duration: 600 }
        }
    }
}
