import QtQuick
import QtQuick.Layouts

// A card that is as high as the column it holds.
Card {
    id: panel

    default property alias content: column.data
    property int padding: 14
    property alias spacing: column.spacing

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * padding

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: panel.padding
        spacing: Theme.gap
    }
}
