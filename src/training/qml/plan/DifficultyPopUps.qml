pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kinetra.Training
import Kinetra.Ui

// The ready plans, each with a popup that lists its exercises.
ColumnLayout {
    id: list

    required property PlayerPrefrences picker

    Layout.fillHeight: false
    spacing: 6

    Repeater {
        model: list.picker.presets

        RowLayout {
            id: preset

            required property int index
            required property string name
            required property string key
            required property string exercises
            required property int experience
            readonly property string picture: ["walk", "biceps", "muscle-up", "run", "mountain-climbing"][index]
            readonly property color tint: [Theme.done, Theme.stamina, Theme.arcane, Theme.action, Theme.health][index]

            function select() {
                switch (key) {
                case "Easy": list.picker.SelectEasy(); break;
                case "Medium": list.picker.SelectMedium(); break;
                case "Hard": list.picker.SelectHard(); break;
                case "EasyClassic": list.picker.SelectEasyClassic(); break;
                case "Classic": list.picker.SelectClassic(); break;
                }
            }

            spacing: 6

            RowButton {
                objectName: `Select${preset.key}`
                text: preset.name
                picture: preset.picture
                pictureColor: preset.tint
                onClicked: preset.select()

                Label {
                    text: `${preset.experience} XP a day`
                    size: 14
                    color: Theme.muted
                }
            }
            IconButton {
                objectName: `Open${preset.key}`
                implicitHeight: 50
                text: `About ${preset.name}`
                picture: "sign-info"
                size: 22
                framed: true
                onClicked: details.open = true

                Dialog {
                    id: details
                    picture: preset.picture
                    accent: preset.tint
                    title: preset.name
                    closeName: `Close${preset.key}`
                    onDismissed: open = false

                    Paragraph {
                        text: preset.exercises
                        size: 18
                        lineHeight: 1.4
                        color: Theme.text
                    }
                    ActionButton {
                        objectName: `Select${preset.key}`
                        primary: true
                        text: `TAKE IT · ${preset.experience} XP A DAY`
                        onClicked: preset.select()
                    }
                }
            }
        }
    }
}
