pragma ComponentBehavior: Bound

import QtQuick
import Kinetra.Items
import Kinetra.Ui

Item {
    id: popups

    required property ForgingManager forge

    visible: false

    Sheet {
        id: list
        open: popups.forge.ScrollView
        title: "Choose a piece"
        closeName: "closeScroll"
        onDismissed: popups.forge.closeScroll()

        ScrollGrid {
            model: list.visible ? popups.forge.Store : null
            delegate: ItemTile {
                objectName: `ItemSelected(${itemID})`
                onClicked: popups.forge.ItemSelected(itemID)
            }
        }
    }
    Dialog {
        open: popups.forge.MaterialsInventoryPopUp
        motion: Motion.Unfold
        title: "Materials"
        closeName: "CloseMaterials"
        onDismissed: popups.forge.CloseMaterials()

        Repeater {
            model: popups.forge.materials

            FactRow {
                id: material

                required property string name
                required property string icon
                required property string colour
                required property string rank
                required property int owned

                picture: icon
                tint: colour
                text: `${owned} ${name}`
                size: 16

                RankBadge {
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter; margins: 10 }
                    rank: material.rank
                    size: 22
                }
            }
        }
    }
    Dialog {
        open: popups.forge.Info
        motion: Motion.Unfold
        picture: "anvil"
        accent: Theme.fire
        title: "Forging"
        text: "The forge turns a piece of rank E to A into a better one. It takes 50 materials of the piece's rank, "
              + "which dungeon enemies drop, and a short workout. The materials are spent when you start."
        closeName: "CloseInfo"
        onDismissed: popups.forge.CloseInfo()
    }
    ItemReveal {
        open: popups.forge.RewardScreen
        duration: 800
        title: finished ? "Forged!" : "Forging…"
        item: popups.forge.RewardScreenImage
        itemOpacity: popups.forge.faded ? 0 : 1
        finished: popups.forge.RewardScreenAccept
        closeName: "CloseRewardAnimation"
        onDismissed: popups.forge.CloseRewardAnimation()

        Behavior on itemOpacity {
            NumberAnimation { duration: 2550 }
        }

        Emblem {
            z: -1
            x: (Theme.width - size) / 2
            y: 280
            name: "anvil-impact"
            size: 160
            color: Theme.fire
            opacity: popups.forge.faded ? 1 : 0

            Behavior on opacity {
                NumberAnimation { duration: 2550; easing.type: Easing.InOutCubic }
            }
        }
    }
    Notice {
        cue: popups.forge.NotEnoughMaterialPopUp
        picture: popups.forge.MaterialImage
        text: popups.forge.shortfall
        closeAfter: 1300
    }
}
