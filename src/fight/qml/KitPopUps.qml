pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kinetra.Fight
import Kinetra.Training
import Kinetra.Ui

// The skills window and the bag, each with the details of one entry.
Item {
    id: popUps

    required property FightKit kit
    required property HPMPManager pools

    Sheet {
        open: popUps.kit.SkillsOpen
        duration: 400
        snug: true
        title: "Skills"
        picture: "spell-book"
        accent: Theme.arcane
        closeName: "CloseSkills"
        onDismissed: popUps.kit.CloseSkills()

        PoolBars {
            pools: popUps.pools
        }
        ScrollList {
            Layout.preferredHeight: 360
            model: popUps.kit.Skills
            emptyPicture: "spell-book"
            emptyText: "No skills are ready. Skills are learned in the skill tree, and each works once a run."

            delegate: RowButton {
                required property int skillId
                required property string skillName
                required property string skillImage
                required property string requirement

                objectName: `ViewSkill(${skillId})`
                width: ListView.view.width
                text: skillName
                detail: requirement
                picture: skillImage
                pictureColor: Theme.arcane
                pictureSize: 40
                onClicked: popUps.kit.details.ViewSkill(skillId)
            }
        }
    }
    SkillDialog {
        skill: popUps.kit.details

        Paragraph {
            visible: popUps.kit.skillExhausts
            text: "This would take the last of your stamina."
            color: Theme.health
        }
        ActionButton {
            objectName: "UseSkill"
            primary: true
            text: "USE SKILL"
            onClicked: popUps.kit.UseSkill()
        }
    }
    Sheet {
        open: popUps.kit.ShopOpen
        duration: 400
        snug: true
        title: "Bag"
        picture: "knapsack"
        closeName: "CloseShop"
        onDismissed: popUps.kit.CloseShop()

        PoolBars {
            pools: popUps.pools
        }
        ButtonRow {
            spacing: 6

            Tab {
                objectName: "ShowAll"
                text: "All"
                current: popUps.kit.filter === ""
                onClicked: popUps.kit.ShowAll()
            }
            Tab {
                objectName: "OnlyHeals"
                text: "Potions"
                current: popUps.kit.filter === "Consumable"
                onClicked: popUps.kit.OnlyHeals()
            }
            Tab {
                objectName: "OnlyBuffs"
                text: "Buffs"
                current: popUps.kit.filter === "Buff"
                onClicked: popUps.kit.OnlyBuffs()
            }
            Tab {
                objectName: "OnlySummons"
                text: "Special"
                current: popUps.kit.filter === "Special"
                onClicked: popUps.kit.OnlySummons()
            }
        }
        ScrollGrid {
            id: bag
            Layout.preferredHeight: 302
            model: popUps.kit.ShopContent
            emptyPicture: "knapsack"
            emptyText: "Nothing here. Enemies, chests and the shop fill your bag."

            delegate: ShopItemController {
                width: bag.tileWidth
                height: bag.tileHeight
                onClicked: popUps.kit.ViewItemDesctiption(itemID)
            }
        }
    }
    Dialog {
        open: popUps.kit.DescriptionBox
        title: popUps.kit.ItemName
        closeName: "closeItemDescription"
        onDismissed: popUps.kit.closeItemDescription()

        RankFrame {
            Layout.alignment: Qt.AlignHCenter
            picture: popUps.kit.ItemImage
            rank: popUps.kit.ItemRank
            size: 110
        }
        Paragraph {
            text: `${popUps.kit.ItemRank} · ${popUps.kit.Category} · ${popUps.kit.ItemCount} left`
        }
        Paragraph {
            text: popUps.kit.ItemDescription
            color: Theme.text
        }
        FactRow {
            visible: text !== ""
            picture: "sparkles"
            tint: Theme.done
            text: popUps.kit.ItemHealValue
        }
        PoolBars {
            pools: popUps.pools
        }
        ActionButton {
            objectName: "UseItem"
            primary: true
            text: "USE"
            onClicked: popUps.kit.UseItem()
        }
    }
}
