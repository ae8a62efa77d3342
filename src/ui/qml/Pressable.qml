import QtQuick
import QtQuick.Templates as T

// The base of every button. Its objectName is the handler that it calls.
T.AbstractButton {
    id: control

    // Set this, and not `enabled`, to grey a button out: whatever lies behind a popup is disabled but keeps its look.
    property bool available: true
    property real radius: Theme.radius

    enabled: available
    implicitWidth: Math.max(Theme.target, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.target, implicitContentHeight + topPadding + bottomPadding)
    focusPolicy: Qt.TabFocus
    scale: down ? 0.97 : 1
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: control.clicked()

    Behavior on scale {
        NumberAnimation { duration: 70 }
    }

    FocusRing {
        visible: control.visualFocus
        radius: control.radius + 3
    }
}
