pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kinetra.Items
import Kinetra.Shell
import Kinetra.Ui

// The three slots of the timed chests.
ColumnLayout {
    id: panel

    required property ChestHandler chests

    Layout.fillHeight: false
    spacing: 14

    RowLayout {
        spacing: Theme.gap

        Repeater {
            model: panel.chests.places

            ColumnLayout {
                id: place

                required property int slot
                required property bool held
                required property bool waiting
                required property bool startable
                required property bool ready

                Layout.preferredWidth: 1
                spacing: 8

                ItemPickUp {
                    objectName: `Pickup(${place.slot})`
                    available: place.ready
                    held: place.held
                    waiting: place.waiting
                    onClicked: panel.chests.Pickup()
                }
                ActionButton {
                    objectName: `StartOpen(${place.slot})`
                    visible: place.startable
                    text: "Unlock"
                    accent: Theme.action
                    onClicked: panel.chests.StartOpen(place.slot)
                }
                Paragraph {
                    Layout.preferredHeight: 52
                    visible: !place.startable
                    text: !place.held ? "Empty" : place.waiting ? "Waiting" : place.ready ? "Tap it!" : "Unlocking"
                    color: place.ready ? Theme.action : Theme.muted
                }
            }
        }
    }
    Panel {
        visible: panel.chests.ChestText !== ""

        Heading {
            Layout.fillWidth: true
            text: panel.chests.ChestText
            horizontalAlignment: Text.AlignHCenter
        }
        Bar {
            value: panel.chests.unlockProgress
            fill: panel.chests.ChestNotification ? Theme.done : Theme.action
        }
    }
    AdvertButton {
        advert: panel.chests.advert
        text: "Skip the wait"
    }
    Paragraph {
        text: "Each finished daily quest earns a golden chest. You can hold three, and each takes two hours to unlock."
    }
    ChestResults {
        opening: panel.chests.opening
        closeName: "closeChestResults"
        onDismissed: panel.chests.closeChestResults()
    }
}
