import QtQuick
import QtQuick.Layouts

// Running text that takes the width of its layout.
Label {
    Layout.fillWidth: true
    color: Theme.muted
    wrapMode: Text.Wrap
    elide: Text.ElideNone
    lineHeight: 1.15
    horizontalAlignment: Text.AlignHCenter
}
