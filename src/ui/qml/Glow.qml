import QtQuick

// A soft light, as a rule behind a picture.
Image {
    property color color: Theme.action
    property real size: 160

    width: size
    height: size
    opacity: 0.35
    sourceSize.width: 128
    sourceSize.height: 128
    source: visible ? "image://glow/" + String(color).slice(1) : ""
}
