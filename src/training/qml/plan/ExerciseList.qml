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

        FamilyTab { text: "All"; onChosen: sheet.picker.All() }
        FamilyTab { text: "Push"; onChosen: sheet.picker.Push() }
        FamilyTab { text: "Abs"; onChosen: sheet.picker.Abs() }
        FamilyTab { text: "Legs"; onChosen: sheet.picker.Legs() }
        FamilyTab { text: "Pull"; onChosen: sheet.picker.Pull() }
        FamilyTab { text: "Skills"; onChosen: sheet.picker.Skills() }
        FamilyTab { text: "Cardio"; onChosen: sheet.picker.Cardio() }
        FamilyTab { text: "Weights"; onChosen: sheet.picker.Weights() }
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

    component FamilyTab: Tab {
        signal chosen

        objectName: text
        Layout.preferredWidth: 1
        current: sheet.family === text
        onClicked: {
            sheet.family = text;
            chosen();
            rows.positionViewAtBeginning();
        }
    }
}
