pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kinetra.Ui

// One page of a guided tour: a scene of three pictures, a heading and some words. Its children are its buttons.
Dialog {
    id: card

    // Each page has a heading, a tint and three pictures, of which the middle one is the largest.
    required property var pages
    required property int page
    property string words
    // Fades the page out, while the next is on its way.
    property bool turning
    readonly property var look: pages[page]

    motion: Motion.Unfold
    dismissable: false
    accent: look.tint

    onPageChanged: entrance.restart()

    ColumnLayout {
        opacity: card.turning ? 0 : 1
        spacing: 12

        Behavior on opacity {
            NumberAnimation { duration: 150 }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 190
            radius: Theme.radius
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.well }
                GradientStop { position: 1; color: Theme.mix(Theme.well, card.accent, 0.2) }
            }

            Picture {
                anchors { left: parent.left; bottom: parent.bottom; leftMargin: 18; bottomMargin: 28 }
                name: card.look.pictures[0]
                size: 62
                opacity: 0.75
            }
            Picture {
                anchors { right: parent.right; bottom: parent.bottom; rightMargin: 18; bottomMargin: 28 }
                name: card.look.pictures[2]
                size: 62
                opacity: 0.75
            }
            Emblem {
                anchors.centerIn: parent
                name: card.look.pictures[1]
                size: 132
                color: card.accent

                NumberAnimation on scale {
                    id: entrance
                    running: false
                    from: 0.6
                    to: 1
                    duration: 300
                    easing.type: Easing.OutBack
                }
            }
        }
        Heading {
            Layout.fillWidth: true
            text: card.look.heading
            size: 24
            horizontalAlignment: Text.AlignHCenter
        }
        // Of one height on every page, so that the buttons stay under the finger.
        Paragraph {
            Layout.preferredHeight: 118
            text: card.words
            size: 16
            color: Theme.text
            verticalAlignment: Text.AlignTop
        }
    }
    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 7

        Repeater {
            model: card.pages.length

            Rectangle {
                required property int index

                width: 8
                height: 8
                radius: 4
                color: index <= card.page ? Theme.action : Theme.line
            }
        }
    }
}
