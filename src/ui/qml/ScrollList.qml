import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

ListView {
    id: list

    property alias emptyText: note.text
    property alias emptyPicture: note.picture

    Layout.fillWidth: true
    Layout.fillHeight: true
    clip: true
    spacing: 8
    cacheBuffer: 0
    // A current row would take the focus by itself.
    currentIndex: -1
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollIndicator.vertical: ScrollMark {}

    EmptyNote {
        id: note
        parent: list
        anchors.centerIn: parent
        width: list.width - 48
        visible: list.count === 0
    }
}
