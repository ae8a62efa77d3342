import QtQuick
import Kinetra.Training
import Kinetra.Ui

// The hero's health and stamina, side by side.
ButtonRow {
    id: bars

    required property HPMPManager pools

    Bar {
        implicitHeight: 24
        value: bars.pools.Health
        text: bars.pools.HPValue
        fill: Theme.health
        name: "Health"
    }
    Bar {
        implicitHeight: 24
        value: bars.pools.Mana
        text: bars.pools.MPValue
        fill: Theme.stamina
        name: "Stamina"
    }
}
