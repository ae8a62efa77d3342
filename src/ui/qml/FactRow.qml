import QtQuick
import QtQuick.Layouts

// One line of a reward or a summary, sunk into its card.
Rectangle {
    id: fact

    property string picture
    property color tint: Theme.action
    property string text
    property int size: 18

    Layout.fillWidth: true
    implicitHeight: size * 2.8
    radius: 12
    color: Theme.well

    RowLayout {
        anchors { fill: parent; leftMargin: 14; rightMargin: 14 }
        spacing: 12

        Picture {
            name: fact.picture
            size: Math.round(fact.size * 1.6)
            color: fact.tint
        }
        Heading {
            Layout.fillWidth: true
            text: fact.text
            size: fact.size
        }
    }
}
