import QtQuick
import QtQuick.Layouts

Heading {
    Layout.fillWidth: true
    size: 14
    color: Theme.muted
    font.letterSpacing: 1
}
