import QtQuick
import Kinetra.Fight
import Kinetra.Shell
import Kinetra.Ui

Dialog {
    id: defeat

    required property ScenePage page
    required property RunOutcome outcome
    required property RewardedAd advert

    open: outcome.FailPopUp
    dismissable: false
    picture: "broken-shield"
    accent: Theme.health
    title: "Defeated"
    text: outcome.Reason

    ButtonRow {
        FactRow {
            picture: "upgrade"
            tint: Theme.health
            text: defeat.outcome.XPLost
            size: 15
        }
        FactRow {
            picture: "two-coins"
            tint: Theme.health
            text: defeat.outcome.MoneyLost
            size: 15
        }
    }
    SectionTitle {
        visible: lost.count > 0
        text: "LEFT BEHIND"
    }
    LootList {
        id: lost
        model: defeat.outcome.loot
    }
    AdvertButton {
        advert: defeat.advert
        leads: true
        text: "Fight on at half strength"
    }
    WayOut {
        page: defeat.page
    }
}
