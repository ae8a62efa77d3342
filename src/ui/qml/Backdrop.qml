import QtQuick

// A scene of content/backdrops.json that fills the item, standing on its bottom edge. Animate its scale and not
// its size, since each size is painted anew.
Item {
    id: backdrop

    property string name

    Image {
        readonly property bool wanted: visible && backdrop.name !== "" && width > 0 && height > 0

        anchors.fill: parent
        sourceSize.width: Math.ceil(width * Theme.zoom)
        sourceSize.height: Math.ceil(height * Theme.zoom)
        source: wanted ? `image://backdrop/${backdrop.name}` : ""
    }
}
