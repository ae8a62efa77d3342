import QtQuick
import QtQuick.Layouts
import Kinetra.Ui

// A place for one piece, with a caption below it.
Pressable {
    id: slot

    required property string itemIcon
    required property string rank

    Layout.fillWidth: true
    implicitWidth: 62
    implicitHeight: 82

    RankFrame {
        anchors.horizontalCenter: parent.horizontalCenter
        picture: slot.itemIcon
        rank: slot.rank
        size: 62
    }
    Label {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        text: slot.text
        size: 12
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }
}
