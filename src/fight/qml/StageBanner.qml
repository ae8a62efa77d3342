import QtQuick
import QtQuick.Layouts
import Kinetra.Ui

// A warning across the stage. It blocks nothing.
Rectangle {
    id: banner

    property bool shown
    property string text
    property alias picture: sign.name
    property color accent: Theme.health

    // The words stay while the banner closes.
    onTextChanged: if (text !== "" || shown) words.text = text
    Component.onCompleted: words.text = text

    width: Theme.width + 4
    height: 84
    x: -2
    color: Qt.alpha(Theme.mix(Theme.ground, accent, 0.16), 0.92)
    border { width: 2; color: banner.accent }
    visible: unfolding.yScale > 0
    transform: Scale {
        id: unfolding
        origin.y: banner.height / 2
        yScale: banner.shown ? 1 : 0

        Behavior on yScale {
            NumberAnimation { duration: 300; easing.type: Easing.InOutCubic }
        }
    }

    RowLayout {
        anchors { fill: parent; leftMargin: 20; rightMargin: 14 }
        spacing: 14

        Picture {
            id: sign
            size: 46
            color: banner.accent
        }
        Heading {
            id: words
            Layout.fillWidth: true
            size: 20
            wrapMode: Text.Wrap
        }
    }
}
