import QtQuick

// A landscape from content/backdrops.json that fills this item. Each size is painted anew, so don't animate it.
Item {
    id: backdrop

    property string name

    Image {
        readonly property size pixels: Qt.size(Math.ceil(width * Theme.zoom), Math.ceil(height * Theme.zoom))
        readonly property string wanted: visible && width > 0 && height > 0 ? backdrop.name : ""

        // A layout tries several sizes before it settles, and only the last is worth painting.
        function repaint() {
            source = "";
            sourceSize = pixels;
            source = wanted === "" ? "" : "image://backdrop/" + wanted;
        }

        anchors.fill: parent
        // qmllint disable type
        onPixelsChanged: Qt.callLater(repaint)
        onWantedChanged: Qt.callLater(repaint)
    }
}
