import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// Give each delegate the size `tileWidth` by `tileHeight`.
GridView {
    id: grid

    property int columns: 3
    property real tileHeight: 126
    readonly property real tileWidth: cellWidth - Theme.gap
    property alias emptyText: note.text
    property alias emptyPicture: note.picture

    Layout.fillWidth: true
    Layout.fillHeight: true
    // The gap after the last column hangs over the edge, so that the tiles line up with their neighbours.
    Layout.rightMargin: -Theme.gap
    cellWidth: Math.floor(width / columns)
    cellHeight: tileHeight + Theme.gap
    clip: true
    cacheBuffer: 0
    // A current row would take the focus by itself.
    currentIndex: -1
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollIndicator.vertical: ScrollMark {}

    EmptyNote {
        id: note
        parent: grid
        anchors.centerIn: parent
        width: grid.width - 48
        visible: grid.count === 0
    }
}
