import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A column of a few different things that may not fit. Rows of a model belong in a ScrollList.
Flickable {
    id: view

    default property alias content: column.data
    property alias spacing: column.spacing

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: contentHeight
    contentHeight: column.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollIndicator.vertical: ScrollMark {}

    ColumnLayout {
        id: column
        width: view.width
        spacing: Theme.gap
    }
}
