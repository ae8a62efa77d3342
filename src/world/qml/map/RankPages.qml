pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kinetra.Ui
import Kinetra.World

// The strip of rank pages, with the arrows that move it.
Item {
    id: strip

    required property DungeonWebManager map
    required property PageSwiperDungeons swiper
    // The rank in view, from 0, with a fraction while the strip moves.
    property real position: swiper.currentPage - 1

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.leftMargin: -Theme.margin
    Layout.rightMargin: -Theme.margin
    clip: true

    Behavior on position {
        NumberAnimation { duration: 350; easing.type: Easing.InOutCubic }
    }

    TrainingPage {
        x: (-1 - strip.position) * strip.width
        width: strip.width
        height: strip.height
        visible: strip.position < 0
        map: strip.map
    }
    Repeater {
        model: strip.swiper.pages

        RankPage {
            required property int index

            x: (index - strip.position) * strip.width
            width: strip.width
            height: strip.height
            visible: Math.abs(index - strip.position) < 1
            map: strip.map
        }
    }
    IconButton {
        objectName: "Left"
        x: Theme.margin
        y: (strip.height - height) / 2 - 24
        available: strip.swiper.currentPage > strip.swiper.firstPage
        text: "Lower rank"
        picture: "sign-back"
        framed: true
        onClicked: strip.swiper.Left()
    }
    IconButton {
        objectName: "Right"
        x: strip.width - width - Theme.margin
        y: (strip.height - height) / 2 - 24
        available: strip.swiper.currentPage < strip.swiper.pages.count
        text: "Higher rank"
        picture: "sign-next"
        framed: true
        onClicked: strip.swiper.Right()
    }
}
