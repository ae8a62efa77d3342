import QtQuick
import QtQuick.Layouts

// What a list shows in place of its rows.
ColumnLayout {
    property alias picture: emblem.name
    property alias text: note.text

    spacing: 14

    Emblem {
        id: emblem
        visible: name !== ""
        size: 72
        color: Qt.darker(Theme.muted, 1.3)
    }
    Paragraph {
        id: note
    }
}
