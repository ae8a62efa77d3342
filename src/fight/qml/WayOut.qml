import QtQuick
import Kinetra.Shell
import Kinetra.Ui

// The button that leaves a run that is over. Escape presses it too; a stray tap beside its popup does not.
ActionButton {
    id: button

    required property ScenePage page

    objectName: page.door(SceneId.DungeonMapScene)
    primary: true
    text: "BACK TO THE MAP"
    onClicked: page.go(SceneId.DungeonMapScene)

    Shortcut {
        sequence: "Escape"
        enabled: button.enabled
        onActivated: button.clicked()
    }
}
