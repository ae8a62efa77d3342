import QtQuick
import QtQuick.Layouts
import Kinetra.Training
import Kinetra.Ui

// The first-run tutorial and the tour of the update.
Item {
    id: tours

    required property TutorialController tutorial
    // Keeps both from showing.
    property bool held

    visible: false

    TourCard {
        id: firstRun

        readonly property bool lastPage: page === pages.length - 1

        open: tours.tutorial.TutorialPopUp && !tours.held
        page: tours.tutorial.tutorialPage
        words: tours.tutorial.TutorialText
        pages: [
            { heading: "Welcome to Kinetra", tint: Theme.action,
              pictures: ["weight-lifting-up", "barbarian", "crossed-swords"] },
            { heading: "The daily quest", tint: Theme.action, pictures: ["biceps", "scroll-unfurled", "run"] },
            { heading: "One missed day", tint: Theme.fire,
              pictures: ["calendar", "broken-heart", "weight-lifting-up"] },
            { heading: "Two missed days", tint: Theme.health,
              pictures: ["hourglass", "skull-crossed-bones", "backpack"] },
            { heading: "A second chance", tint: Theme.done, pictures: ["heart-bottle", "ankh", "film-projector"] },
            { heading: "Daily rewards", tint: Theme.action, pictures: ["upgrade", "locked-chest", "flame"] },
            { heading: "Every five levels", tint: Theme.done, pictures: ["skills", "muscle-up", "cut-diamond"] },
            { heading: "Equipment", tint: Theme.stamina, pictures: ["checked-shield", "crossed-swords", "two-coins"] },
            { heading: "Combining", tint: Theme.arcane, pictures: ["broadsword", "cauldron", "winged-sword"] },
            { heading: "Still fresh?", tint: Theme.fire,
              pictures: ["three-friends", "weight-lifting-up", "podium-winner"] },
            { heading: "Dungeons", tint: Theme.stamina, pictures: ["muscular-torso", "dungeon-gate", "leg"] },
            { heading: "Vary your training", tint: Theme.action,
              pictures: ["leg-armor", "breastplate", "visored-helm"] },
            { heading: "Summon the boss", tint: Theme.arcane,
              pictures: ["magic-swirl", "rock-golem", "chained-heart"] },
            { heading: "While you are away", tint: Theme.stamina,
              pictures: ["two-coins", "night-sleep", "cut-diamond"] },
            { heading: "Intelligence", tint: Theme.arcane, pictures: ["spell-book", "brain", "magic-swirl"] },
            { heading: "Your own pace", tint: Theme.done, pictures: ["meditation", "scales", "weight-lifting-up"] },
            { heading: "A gift for you", tint: Theme.gem, pictures: ["present", "cut-diamond", "party-popper"] },
            { heading: "Off you go", tint: Theme.action, pictures: ["run", "sunrise", "laurels-trophy"] },
        ]

        Paragraph {
            opacity: tours.tutorial.giftAhead ? 1 : 0
            text: "200 gems wait at the end. Skip gives them up."
            size: 13
            color: Theme.gem
        }
        RowLayout {
            spacing: Theme.gap

            ActionButton {
                objectName: "QuitTutorialButton"
                Layout.fillWidth: false
                implicitWidth: 96
                implicitHeight: 56
                text: "Skip"
                onClicked: tours.tutorial.QuitTutorialButton()
            }
            ActionButton {
                objectName: "NextButtonClicked"
                primary: true
                text: firstRun.lastPage ? "LET'S GO" : "NEXT"
                onClicked: tours.tutorial.NextButtonClicked()
            }
        }
    }
    TourCard {
        id: news
        open: tours.tutorial.updateTour && !tours.held
        title: "What's new"
        page: Math.max(tours.tutorial.updatePage - 1, 0)
        words: look.words
        turning: !tours.tutorial.ClickAvailable
        pages: [
            { heading: "Rebirth", tint: Theme.arcane, pictures: ["barbarian", "ouroboros", "upgrade"],
              words: "From level 20, tap your race to be reborn. "
                  + "You start again at level 1, and earn more experience for good." },
            { heading: "Milestones", tint: Theme.action, pictures: ["cut-diamond", "laurels-trophy", "crown"],
              words: "Everything you do counts towards lifetime goals. "
                  + "They pay gems, and titles that bend the rules." },
            { heading: "The key hunt", tint: Theme.fire, pictures: ["pumpkin-lantern", "key", "locked-chest"],
              words: "Five daily goals pay keys. "
                  + "Save them for October, when the key chest and the pumpkins appear." },
            { heading: "The event realm", tint: Theme.stamina, pictures: ["hourglass", "magic-portal", "podium-winner"],
              words: "Look for events among the dungeons. "
                  + "Every rep is a blow, and the best scores make the board." },
        ]

        ActionButton {
            objectName: "IncreaseICount"
            primary: true
            enabled: tours.tutorial.ClickAvailable
            text: news.page === news.pages.length - 1 ? "GOT IT" : "NEXT"
            onClicked: tours.tutorial.IncreaseICount()
        }
    }
}
