import QtQuick
import Kinetra.Training
import Kinetra.Ui

// October's pumpkin. Give it its page as `parent`: it lies over the page and under the popups.
Pressable {
    id: button

    required property PumpkinCollectableScript pumpkin
    property real growth

    objectName: "Clicked"
    // The margins leave room for the label, and keep the bars at the top and the foot free.
    x: 24 + pumpkin.across * (Theme.width - width - 48)
    y: 90 + pumpkin.down * (Theme.height - height - 180)
    width: 72
    height: 72
    visible: pumpkin.PumpkinImage
    // It takes presses until it has gone, or the second of a double tap would hit what lies under it.
    enabled: Layers.top === null && !Layers.blocked
    text: "Pumpkin"
    onClicked: pumpkin.Clicked()

    NumberAnimation on growth {
        running: button.visible
        from: 0
        to: 1
        duration: 400
        easing.type: Easing.InOutCubic
    }
    SequentialAnimation {
        running: button.pumpkin.collected

        NumberAnimation { target: amount; property: "scale"; to: 1; duration: 300; easing.type: Easing.InOutCubic }
        PauseAnimation { duration: 1200 }
        NumberAnimation { target: amount; property: "scale"; to: 0; duration: 200; easing.type: Easing.InOutCubic }
        NumberAnimation { target: button; property: "growth"; to: 0; duration: 300; easing.type: Easing.InOutCubic }
    }
    Item {
        anchors.fill: parent
        scale: button.growth

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.well
            border.width: 2
            border.color: Theme.fire
        }
        Emblem {
            anchors.centerIn: parent
            name: "pumpkin-lantern"
            size: 54
            color: Theme.fire
        }
    }
    Chip {
        id: amount
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top }
        scale: 0
        picture: "key"
        text: button.pumpkin.AmountText
        border.color: Theme.action
    }
}
