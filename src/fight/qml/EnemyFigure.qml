import QtQuick
import Kinetra.Ui

// A living enemy, standing on the bottom edge of this item. It breathes by itself; call `appear`, `flinch`,
// `sidestep` and `lunge` as things happen to it, and set `dead` to make it fall.
Item {
    id: enemy

    property string figure
    property color color: Theme.steel
    // The room that the largest figure gets, and this one's share of it in percent.
    property real size: 250
    property int widthShare: 100
    property int heightShare: 100
    property bool dead

    // How far it has fallen, and how far it has breathed in, from 0 to 1.
    property real fall: dead ? 1 : 0
    property real breath
    readonly property real stature: size * heightShare / 100

    function appear() {
        appearing.restart();
    }
    function flinch() {
        flinching.restart();
    }
    function sidestep() {
        sidestepping.restart();
    }
    function lunge() {
        lunging.restart();
    }

    implicitWidth: size
    implicitHeight: size

    Behavior on fall {
        enabled: enemy.fall === 0

        NumberAnimation { duration: 1100; easing.type: Easing.InQuad }
    }
    SequentialAnimation on breath {
        running: enemy.visible && !enemy.dead
        loops: Animation.Infinite

        NumberAnimation { to: 1; duration: 1300; easing.type: Easing.InOutSine }
        NumberAnimation { to: 0; duration: 1500; easing.type: Easing.InOutSine }
    }

    Glow {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
        size: enemy.stature * 1.3
        height: 44
        color: "black"
        opacity: 0.8 * (1 - enemy.fall)
    }
    Item {
        id: body

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: enemy.stature
        height: enemy.stature
        opacity: 1 - enemy.fall * enemy.fall
        transform: [
            Scale {
                origin { x: body.width / 2; y: body.height }
                xScale: enemy.widthShare / Math.max(enemy.heightShare, 1) * (1 - 0.012 * enemy.breath)
                yScale: (1 + 0.035 * enemy.breath) * (1 - 0.55 * enemy.fall)
            },
            Rotation {
                origin { x: body.width / 2; y: body.height }
                angle: 24 * enemy.fall
            },
            Translate { id: step }
        ]

        // The dark halo and the drop shadow lift the figure off any backdrop.
        Glow {
            anchors.centerIn: parent
            size: enemy.stature * 1.5
            color: "black"
            opacity: 0.5
        }
        Picture {
            x: 2
            y: 3
            name: enemy.figure
            size: enemy.stature
            color: Theme.ground
            highlight: color
        }
        Picture {
            name: enemy.figure
            size: enemy.stature
            color: enemy.color
        }
        Picture {
            id: flash
            name: enemy.figure
            size: enemy.stature
            color: Theme.health
            highlight: "white"
            opacity: 0
        }
    }

    NumberAnimation {
        id: appearing
        target: body
        property: "scale"
        from: 0
        to: 1
        duration: 500
        easing.type: Easing.OutBack
    }
    ParallelAnimation {
        id: flinching

        NumberAnimation { target: flash; property: "opacity"; from: 1; to: 0; duration: 550 }
        NumberAnimation { target: body; property: "scale"; from: 0.86; to: 1; duration: 400 }
        NumberAnimation {
            target: step
            property: "x"
            from: 34
            to: 0
            duration: 700
            easing.type: Easing.OutElastic
        }
    }
    SequentialAnimation {
        id: sidestepping

        NumberAnimation { target: step; property: "x"; to: -95; duration: 140; easing.type: Easing.OutCubic }
        PauseAnimation { duration: 380 }
        NumberAnimation { target: step; property: "x"; to: 0; duration: 320; easing.type: Easing.InOutCubic }
    }
    SequentialAnimation {
        id: lunging

        ParallelAnimation {
            NumberAnimation { target: body; property: "scale"; to: 1.4; duration: 150; easing.type: Easing.InBack }
            NumberAnimation { target: step; property: "y"; to: 36; duration: 150; easing.type: Easing.InBack }
        }
        PauseAnimation { duration: 90 }
        ParallelAnimation {
            NumberAnimation { target: body; property: "scale"; to: 1; duration: 380; easing.type: Easing.OutCubic }
            NumberAnimation { target: step; property: "y"; to: 0; duration: 380; easing.type: Easing.OutCubic }
        }
    }
}
