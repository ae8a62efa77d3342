import QtQuick
import Kinetra.Ui

// A new possession in its glory. Its children show whatever leads up to it.
Popup {
    id: reveal

    property alias item: portrait.item
    property string title
    property bool revealed: true
    property bool finished: revealed
    property alias itemOpacity: portrait.opacity
    property string closeName

    dimming: 0.96
    dismissable: finished

    Heading {
        y: 120
        width: parent.width
        text: reveal.title
        size: 30
        color: Theme.action
        horizontalAlignment: Text.AlignHCenter
    }
    ItemPortrait {
        id: portrait
        x: 28
        y: 290
        width: parent.width - 56
        visible: reveal.revealed
        item: ({})
        size: 140
        textSize: 18
        radiant: reveal.finished
        scale: reveal.revealed ? 1 : 0

        Behavior on scale {
            NumberAnimation { duration: 400; easing.type: Easing.OutBack }
        }
    }
    ActionButton {
        objectName: reveal.closeName
        x: 28
        y: 730
        width: parent.width - 56
        visible: reveal.finished
        primary: true
        text: "Collect"
        onClicked: reveal.dismissed()
    }
}
