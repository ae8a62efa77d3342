import QtQuick
import QtQuick.Layouts
import Kinetra.Ui

// A friend request or a challenge, with its two answers.
Panel {
    id: card

    required property string title
    property string picture
    property string acceptName
    property string declineName

    signal accepted
    signal declined

    RowLayout {
        spacing: 14

        Picture {
            name: card.picture
            size: 44
            color: Theme.action
        }

        Paragraph {
            text: card.title
            color: Theme.text
            horizontalAlignment: Text.AlignLeft
        }
    }

    ButtonRow {
        ActionButton {
            objectName: card.declineName
            text: "Decline"
            onClicked: card.declined()
        }

        ActionButton {
            objectName: card.acceptName
            text: "Accept"
            accent: Theme.done
            onClicked: card.accepted()
        }
    }
}
