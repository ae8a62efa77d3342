import QtQuick
import QtQuick.Layouts
import Kinetra.App
import Kinetra.Ui

// The game's own advert: a training tip that fills the screen. Each showing brings the next one.
Rectangle {
    id: card

    required property AdvertScreen advert
    property int showings: Math.floor(Math.random() * tips.count)
    readonly property var tip: tips.get(showings % tips.count)

    visible: advert.showing
    onVisibleChanged: if (!visible) ++showings
    gradient: Gradient {
        GradientStop { position: 0; color: "#12303c" }
        GradientStop { position: 1; color: Theme.ground }
    }

    ListModel {
        id: tips

        ListElement {
            picture: "lungs"
            title: "Breathe out on the effort"
            words: "In on the way down, out on the way up. Holding your breath only costs you repetitions."
        }
        ListElement {
            picture: "push"
            title: "One straight line"
            words: "In a push-up, brace your belly and squeeze your glutes, so that head, hips and heels move as one."
        }
        ListElement {
            picture: "night-sleep"
            title: "Sleep is training too"
            words: "Muscle is repaired at night. Seven to nine hours do more than any extra set."
        }
        ListElement {
            picture: "leg"
            title: "Knees follow toes"
            words: "In a squat, keep your heels down and let your knees point where your feet do."
        }
        ListElement {
            picture: "water-drop"
            title: "Drink before you are thirsty"
            words: "A glass of water before you start, and a few sips between sets."
        }
        ListElement {
            picture: "stopwatch"
            title: "Slow is strong"
            words: "Take three seconds to lower yourself. The same exercise becomes a new one."
        }
        ListElement {
            picture: "heart-beats"
            title: "Warm up first"
            words: "Two minutes of marching and arm circles make the first set as good as the second."
        }
        ListElement {
            picture: "bed"
            title: "Pain is not a quest"
            words: "Tired muscles are fine. A sharp pain means stop, and a skipped day keeps your streak."
        }
    }

    MouseArea {
        anchors.fill: parent
    }
    Shortcut {
        sequence: "Escape"
        enabled: card.visible
        onActivated: card.advert.SkipAd()
    }
    ColumnLayout {
        anchors { fill: parent; margins: 28 }
        spacing: 16

        SectionTitle {
            text: "TRAINING TIP"
            horizontalAlignment: Text.AlignHCenter
        }
        Spacer {}
        Emblem {
            name: card.tip.picture
            color: Theme.gem
            size: 190
        }
        Heading {
            Layout.fillWidth: true
            Layout.topMargin: 16
            text: card.tip.title
            size: 28
            horizontalAlignment: Text.AlignHCenter
        }
        Paragraph {
            text: card.tip.words
            size: 18
        }
        Spacer {}
        Heading {
            Layout.alignment: Qt.AlignHCenter
            text: `Reward in ${card.advert.secondsLeft}`
            size: 22
        }
        Bar {
            value: card.advert.progress
            fill: Theme.gem
            animated: false
        }
        ActionButton {
            objectName: "SkipAd"
            text: "Skip, without the reward"
            onClicked: card.advert.SkipAd()
        }
    }
}
