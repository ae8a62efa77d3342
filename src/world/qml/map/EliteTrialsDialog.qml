pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Ui
import Kinetra.World

Dialog {
    id: dialog

    required property DungeonWebManager map

    open: map.EliteTrials
    picture: "laurel-crown"
    accent: Theme.arcane
    title: "Elite Trials"
    text: "Nothing but bosses, and equipment found nowhere else. Each trial takes one energy."
    closeName: "CloseEliteTrials"
    onDismissed: map.CloseEliteTrials()

    Repeater {
        model: dialog.map.trials

        RowButton {
            id: gate

            required property string trial
            required property int openingLevel
            required property bool locked

            objectName: `EnterEliteDungeons(${trial})`
            text: trial
            detail: locked ? `Opens at level ${openingLevel}` : "Enter the trial"
            picture: locked ? "padlock" : "crossed-swords"
            accent: locked ? "transparent" : Theme.arcane
            onClicked: dialog.map.EnterEliteDungeons(trial)

            RankBadge {
                rank: gate.trial
                size: 34
            }
        }
    }
}
