import QtQuick
import QtQuick.Layouts
import Kinetra.Ui

Panel {
    id: card

    required property int challenge
    required property string result
    required property string title
    required property string desc
    required property string score
    required property bool claimable
    readonly property color tint: result === "Win" ? Theme.done : result === "Draw" ? Theme.stamina : Theme.health

    signal claimed

    accent: claimable ? tint : "transparent"

    RowLayout {
        spacing: 14

        Picture {
            name: card.result === "Win" ? "trophy-cup" : card.result === "Draw" ? "scales" : "broken-shield"
            size: 48
            color: card.tint
        }

        ColumnLayout {
            spacing: 2

            Heading {
                text: card.title
                color: card.tint
            }

            Paragraph {
                text: card.desc
                size: 14
                horizontalAlignment: Text.AlignLeft
            }
        }

        Heading {
            text: card.score
            size: 22
        }
    }

    ActionButton {
        objectName: `ClaimButton(${card.challenge})`
        visible: card.claimable
        text: "Claim"
        picture: "two-coins"
        pictureColor: Theme.action
        accent: Theme.action
        onClicked: card.claimed()
    }
}
