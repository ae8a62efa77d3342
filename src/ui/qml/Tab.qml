import QtQuick

// One of a row of filters or pages.
ActionButton {
    property bool current

    implicitHeight: Theme.target
    radius: height / 2
    size: 15
    accent: current ? Theme.action : "transparent"
    Accessible.role: Accessible.PageTab
}
