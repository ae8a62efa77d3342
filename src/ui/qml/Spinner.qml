import QtQuick
import QtQuick.Layouts

JustRotate {
    id: spinner

    property int size: 44

    Layout.alignment: Qt.AlignHCenter
    speed: 240
    Accessible.name: "Loading"

    Picture {
        name: "cycle"
        size: spinner.size
        color: Theme.action
    }
}
