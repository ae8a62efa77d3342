import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

T.Slider {
    id: slider

    Layout.fillWidth: true
    implicitHeight: Theme.target
    snapMode: T.Slider.SnapAlways
    focusPolicy: Qt.TabFocus

    background: Bar {
        y: (slider.height - height) / 2
        width: slider.width
        height: 10
        value: slider.position
        animated: false
    }

    handle: Rectangle {
        x: slider.visualPosition * (slider.width - width)
        y: (slider.height - height) / 2
        implicitWidth: 30
        implicitHeight: 30
        radius: 15
        color: Theme.text

        FocusRing {
            visible: slider.visualFocus
            radius: 18
        }
    }
}
