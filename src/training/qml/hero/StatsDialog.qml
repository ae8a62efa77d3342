pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kinetra.Training
import Kinetra.Ui

Dialog {
    id: dialog

    required property StatusManager status
    required property STATS stats

    open: status.DetailedStats
    motion: Motion.Unfold
    title: "Fighting stats"
    closeName: "CloseStats"
    onDismissed: status.CloseStats()

    ColumnLayout {
        spacing: 6

        Repeater {
            model: dialog.status.StatsDetails

            FactRow {
                required property int index
                required property string modelData

                picture: ["wingfoot", "crossed-swords", "checked-shield", "dodging", "lungs", "bullseye"][index]
                tint: [Theme.done, Theme.health, Theme.steel, Theme.action, Theme.stamina, Theme.fire][index]
                text: modelData
                size: 17
            }
        }
    }
    GridLayout {
        columns: 2
        rowSpacing: 10

        Repeater {
            model: Attributes {}

            RowLayout {
                id: attribute

                required property int index
                required property string name
                required property string picture
                required property color tint

                Layout.preferredWidth: 1

                Picture {
                    name: attribute.picture
                    size: 20
                    color: attribute.tint
                }
                Heading {
                    Layout.fillWidth: true
                    text: dialog.stats.attributes[attribute.index]
                    size: 14
                    color: Theme.muted
                }
            }
        }
    }
}
