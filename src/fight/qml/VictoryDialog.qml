import QtQuick
import Kinetra.Fight
import Kinetra.Shell
import Kinetra.Ui

Dialog {
    id: victory

    required property ScenePage page
    required property RunOutcome outcome

    open: outcome.FinishPopUp
    delay: 300
    dismissable: false
    picture: "laurels-trophy"
    title: "Dungeon Cleared!"

    FactRow {
        picture: "upgrade"
        tint: Theme.done
        text: victory.outcome.XPEarned
    }
    ButtonRow {
        FactRow {
            picture: "two-coins"
            text: victory.outcome.MoneyEarned
            size: 15
        }
        FactRow {
            picture: "cut-diamond"
            tint: Theme.gem
            text: victory.outcome.GemsEarned
            size: 15
        }
    }
    LootList {
        model: victory.outcome.loot
    }
    WayOut {
        page: victory.page
    }
}
