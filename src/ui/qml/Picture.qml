import QtQuick

// A drawing, lit from above. Animate its scale and not its size, since each size is painted anew.
Item {
    id: picture

    property string name
    property real size: 32
    property color color: Theme.steel
    property color highlight: Theme.mix(color, "white", 0.6)

    implicitWidth: size
    implicitHeight: size

    Image {
        readonly property int pixels: Math.ceil(width * Theme.zoom)
        readonly property string tint: String(picture.highlight).slice(1) + "/" + String(picture.color).slice(1)

        anchors.centerIn: parent
        // Whole pixels keep it sharp.
        width: Math.round(picture.size)
        height: width
        sourceSize.width: pixels
        sourceSize.height: pixels
        // What is hidden, such as a closed popup, paints nothing.
        source: !visible || picture.name === "" ? "" : `image://drawing/${picture.name}/${tint}`
    }
}
