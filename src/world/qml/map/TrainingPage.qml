import QtQuick
import QtQuick.Layouts
import Kinetra.Ui
import Kinetra.World

// The middle of the map for a hero to whom no rank is open yet.
Item {
    id: yard

    required property DungeonWebManager map

    MapLand {
        name: "training"
    }
    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin; topMargin: 12; bottomMargin: 10 }
        spacing: 6

        Heading {
            Layout.alignment: Qt.AlignHCenter
            text: "Begin in the training yard"
            size: 22
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Glow {
                anchors.centerIn: dummy
                size: dummy.size * 1.6
                color: "black"
                opacity: 0.55
            }
            Picture {
                id: dummy
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                name: "scarecrow"
                size: Math.max(48, Math.min(parent.height - 6, 210))
                color: "#f0c860"
            }
        }
        ActionButton {
            objectName: "OpenDetails(Training)"
            primary: true
            leads: true
            picture: "crossed-swords"
            text: "START TRAINING"
            onClicked: yard.map.OpenDetails("Training")
        }
    }
}
