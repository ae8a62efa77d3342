pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kinetra.Ui
import Kinetra.World

// One cell for each point of energy. Its children stand at its right end.
RowLayout {
    id: meter

    required property DungeonWebManager map

    Layout.fillHeight: false
    spacing: Theme.gap

    Picture {
        name: "power-lightning"
        size: 36
        color: Theme.done
    }
    ColumnLayout {
        spacing: 5

        Heading {
            Layout.fillWidth: true
            text: meter.map.EnergyText
            size: 16
        }
        ButtonRow {
            spacing: 4

            Repeater {
                model: meter.map.MaxEnergy

                Bar {
                    required property int index

                    implicitHeight: 13
                    value: index < meter.map.EnergySlider ? 1 : 0
                    fill: Theme.done
                }
            }
        }
    }
}
