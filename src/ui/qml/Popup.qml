import QtQuick

// Something shown above the scene. It blocks what is behind it, and takes no input once it starts to close. It may
// be declared anywhere; its children fill the screen. Most popups are a Dialog or a Sheet.
FocusScope {
    id: popup

    default property alias content: body.data
    // Bind this to the component's flag.
    property bool open
    property alias motion: mover.kind
    property int duration: motion === Motion.Grow ? 300 : 500
    property int delay: 0
    property int closeDelay: 0
    // Whether Escape and a tap beside the popup ask for it to be closed.
    property bool dismissable: true
    property real dimming: 0.78
    readonly property alias progress: mover.progress
    property bool completed

    signal dismissed

    parent: Layers.host
    width: Theme.width
    height: Theme.height
    visible: mover.progress > 0

    function follow() {
        Layers.drop(popup);
        if (open)
            Layers.raise(popup);
        animation.stop();
        pause.duration = open ? delay : closeDelay;
        move.to = open ? 1 : 0;
        move.duration = duration * Math.abs(move.to - mover.progress);
        animation.start();
    }

    onOpenChanged: if (completed) follow()
    Component.onCompleted: {
        completed = true;
        if (open)
            follow();
    }
    Component.onDestruction: Layers.drop(popup)

    Motion {
        id: mover
        target: body
    }
    SequentialAnimation {
        id: animation

        PauseAnimation { id: pause }
        NumberAnimation { id: move; target: mover; property: "progress" }
    }
    Rectangle {
        anchors.fill: parent
        color: "#04060c"
        opacity: popup.dimming * Math.min(mover.progress * 1.5, 1)
    }
    MouseArea {
        anchors.fill: parent
        onClicked: if (body.enabled && popup.dismissable && mover.progress === 1) popup.dismissed()
        onWheel: wheel => wheel.accepted = true
    }
    Item {
        id: body
        anchors.fill: parent
        enabled: popup.open && Layers.top === popup && !Layers.blocked
        transform: [mover.scaling, mover.shift]
    }
    Shortcut {
        sequence: "Escape"
        enabled: body.enabled && popup.dismissable
        onActivated: popup.dismissed()
    }
}
