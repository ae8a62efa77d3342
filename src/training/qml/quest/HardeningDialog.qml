import QtQuick
import Kinetra.Training
import Kinetra.Ui

Dialog {
    id: dialog

    required property HardeningChoice choice

    duration: 400
    dismissable: false
    picture: "muscle-up"
    title: "Five levels stronger"
    text: "Is your daily quest getting easy? A harder one pays more experience."

    RowButton {
        objectName: "NextExercise"
        picture: "stairs-goal"
        pictureColor: Theme.action
        pictureSize: 38
        text: "Harder exercises"
        detail: "The next variant, at half the reps"
        onClicked: dialog.choice.NextExercise()
    }
    RowButton {
        objectName: "IncreaseReps"
        picture: "progression"
        pictureColor: Theme.done
        pictureSize: 38
        text: "Five more reps"
        detail: "The same exercises, a little longer"
        onClicked: dialog.choice.IncreaseReps()
    }
    ActionButton {
        objectName: "ImNotReadyYet"
        leads: true
        text: "I'm not ready yet"
        onClicked: dialog.choice.ImNotReadyYet()
    }

    Notice {
        cue: dialog.choice.ReachAdvMax
        text: "None of your exercises has a harder variant"
    }
    Notice {
        cue: dialog.choice.Reps200
        closeAfter: 1200
        text: "None of your targets can grow"
    }
}
