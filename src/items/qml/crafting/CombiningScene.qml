pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kinetra.Items
import Kinetra.Shell
import Kinetra.Ui

ScenePage {
    id: page

    required property CombiningManager combining

    title: "Combine"
    trailing: [
        Chip {
            text: `Coins - ${page.wallet.coins}`
            textColor: Theme.action
        },
        Chip {
            text: `Gems - ${page.wallet.gems}`
            textColor: Theme.gem
        }
    ]

    Panel {
        padding: 12
        accent: Theme.arcane

        RowLayout {
            spacing: 4

            Repeater {
                model: page.combining.CombiningSlots

                ItemSlot {
                    required property int index
                    required property string itemName

                    objectName: `RemoveItemToCombine(${index + 1})`
                    text: itemName
                    onClicked: page.combining.RemoveItemToCombine(index + 1)
                }
            }
        }
        RowLayout {
            spacing: 14

            RankFrame {
                picture: "cauldron"
                rank: page.combining.Output
            }
            Paragraph {
                visible: !page.combining.CraftButton
                text: "Pick five pieces of one rank. They become one piece of the next."
                horizontalAlignment: Text.AlignLeft
            }
            Heading {
                visible: page.combining.CraftButton
                text: page.combining.CostText
                color: page.combining.affordable ? Theme.action : Theme.health
            }
            ActionButton {
                objectName: "CraftButtonPressed"
                visible: page.combining.CraftButton
                available: page.combining.affordable
                primary: true
                text: "Combine"
                onClicked: page.combining.CraftButtonPressed()
            }
        }
    }
    ScrollGrid {
        model: page.combining.Store
        emptyPicture: "backpack"
        emptyText: "No spare gear of the ranks E to A."
        delegate: ItemTile {
            required property bool fits

            objectName: `AddItemToCombine(${itemID})`
            available: fits
            onClicked: page.combining.AddItemToCombine(itemID)
        }
    }
    ItemReveal {
        id: reveal
        open: page.combining.CraftingAnimationPopUp
        title: revealed ? "Combined!" : "Combining…"
        item: page.combining.CraftedItem
        revealed: page.combining.revealed
        closeName: "CloseAnimation"
        onDismissed: page.combining.CloseAnimation()

        CombiningWhirl {
            x: Theme.width / 2
            y: 360
            visible: !reveal.revealed
            running: reveal.open
            pieces: page.combining.RevealSlots
        }
    }
}
