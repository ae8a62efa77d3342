import QtQuick
import QtQuick.Layouts

// The caption of a page between the arrows to its neighbours.
RowLayout {
    id: pager

    property alias text: caption.text
    property alias hasPrevious: previousButton.available
    property alias hasNext: nextButton.available
    property alias previousName: previousButton.objectName
    property alias nextName: nextButton.objectName

    signal previous
    signal next

    Layout.fillHeight: false

    IconButton {
        id: previousButton
        text: "Previous page"
        picture: "sign-back"
        framed: true
        onClicked: pager.previous()
    }
    Heading {
        id: caption
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
    }
    IconButton {
        id: nextButton
        text: "Next page"
        picture: "sign-next"
        framed: true
        onClicked: pager.next()
    }
}
