import QtQuick
import QtQuick.Templates as T

// The base of every button. Its objectName is the handler that it calls.
T.AbstractButton {
    id: control

    // Set this, and not `enabled`, to grey a button out: whatever lies behind a popup is disabled but keeps its look.
    property bool available: true
    property real radius: Theme.radius
    // Whether its page or popup opens with the focus here. Never set it on what spends or destroys.
    property bool leads
    // A list clips its rows, so the ring of a button with a face lies within it.
    property real ringOutset: background ? 0 : 3

    function press() {
        if (checkable) {
            toggle();
            toggled();
        }
        clicked();
    }

    enabled: available
    implicitWidth: Math.max(Theme.target, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.target, implicitContentHeight + topPadding + bottomPadding)
    focusPolicy: Qt.TabFocus
    scale: down ? 0.97 : 1
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: control.press()
    Keys.onEnterPressed: control.press()
    // One Space too many on a tap counter must not press a button whose focus doesn't show.
    Keys.onSpacePressed: event => event.accepted = !control.visualFocus
    // Qt leaves the focus with a hidden item, and goes on giving it the keys.
    onVisibleChanged: if (!visible) focus = false

    Behavior on scale {
        NumberAnimation { duration: 70 }
    }

    FocusRing {
        anchors.margins: -control.ringOutset
        visible: control.visualFocus
        radius: control.radius + control.ringOutset
    }
}
