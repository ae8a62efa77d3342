import QtQuick
import QtQuick.Layouts
import Kinetra.Ui

// Where the assessment takes the player's best set of one exercise.
Panel {
    id: panel

    property alias fieldName: field.objectName
    readonly property alias field: field
    property alias next: field.next
    property alias submit: field.submit
    property string exercise
    property string picture
    property int last

    signal typed(text: string)

    RowLayout {
        spacing: 14

        Picture {
            name: panel.picture
            size: 46
            color: Theme.action
        }
        ColumnLayout {
            spacing: 2

            Heading {
                Layout.fillWidth: true
                text: panel.exercise
                size: 20
            }
            Label {
                text: `Last time: ${panel.last}`
                size: 13
                color: Theme.muted
            }
        }
        Field {
            id: field
            Layout.fillWidth: false
            implicitHeight: 62
            placeholderText: panel.last
            horizontalAlignment: TextInput.AlignHCenter
            inputMethodHints: Qt.ImhDigitsOnly
            font.family: Theme.headingFont
            font.pixelSize: 30
            font.bold: true
            Accessible.name: panel.exercise
            onTextEdited: {
                // An untouched field keeps the last value, but one that is emptied again counts as 0.
                placeholderText = "0";
                panel.typed(text);
            }
        }
    }
}
