pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kinetra.Training
import Kinetra.Ui

Sheet {
    id: sheet

    required property PlayerPrefrences picker
    property string family: "All"

    open: picker.OptionChoices
    duration: 300
    title: `Exercise ${picker.CurrentChoice}`
    closeName: "CloseChoices"
    onDismissed: picker.CloseChoices()

    GridLayout {
        Layout.fillHeight: false
        columns: 4
        rowSpacing: 6
        columnSpacing: 6

        Repeater {
            model: ["All", "Push", "Abs", "Legs", "Pull", "Skills", "Cardio", "Weights"]

            Tab {
                required property string modelData

                objectName: modelData
                Layout.preferredWidth: 1
                text: modelData
                current: sheet.family === modelData
                onClicked: {
                    sheet.family = modelData;
                    sheet.picker[modelData]();
                    rows.positionViewAtBeginning();
                }
            }
        }
    }
    ScrollList {
        id: rows
        spacing: 6
        model: sheet.picker.ExerciseHolder

        delegate: RowButton {
            id: row

            required property int exercise
            required property string exerciseName
            required property string xpCount
            required property string drawing

            objectName: `ChooseEvercise(${exercise})`
            width: rows.width
            implicitHeight: 56
            text: exerciseName
            picture: drawing
            onClicked: sheet.picker.ChooseEvercise(exercise)

            Heading {
                text: `${row.xpCount} XP`
                size: 15
                color: Theme.action
            }
        }
    }
}
