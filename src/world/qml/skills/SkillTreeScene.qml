pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kinetra.Fight
import Kinetra.Shell
import Kinetra.Ui
import Kinetra.World

ScenePage {
    id: page

    required property SkillTree tree
    required property SkillController details
    required property RewardedAd resetAdvert
    readonly property var node: tree.selected

    title: "Skill tree"
    backTo: SceneId.StatsScene
    trailing: Chip {
        picture: "skills"
        pictureColor: Theme.arcane
        text: page.tree.SkillPoints
    }
    backdrop: Backdrop {
        anchors.fill: parent
        name: "stones"
        opacity: 0.4
    }

    Item {
        id: crown

        Layout.fillWidth: true
        Layout.fillHeight: true

        EmptyNote {
            anchors.centerIn: parent
            width: 280
            visible: page.node.nodeId === 0 && !page.node.bought
            picture: "tree-roots"
            text: "Each skill you learn reveals those that grow from it. Every fifth level brings a skill point."
        }
        Repeater {
            model: page.tree.SkillList

            Skill {
                width: crown.width
                height: crown.height
                selected: nodeId === page.node.nodeId
                onChosen: page.tree.Select(nodeId)
            }
        }
    }
    Panel {
        padding: 12
        spacing: 8

        RowLayout {
            Layout.preferredHeight: 78
            spacing: 12

            Picture {
                name: page.node.picture
                size: 52
                color: Theme.arcane
            }
            ColumnLayout {
                spacing: 2

                Heading {
                    Layout.fillWidth: true
                    text: page.node.nodeName
                }
                Paragraph {
                    text: page.node.descriptionText
                    size: 14
                    lineHeight: 1
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }
        ButtonRow {
            ActionButton {
                objectName: "ViewSkill"
                implicitHeight: Theme.target
                visible: page.node.specialSkill >= 0
                text: "In a fight"
                picture: "sign-info"
                onClicked: page.details.ViewSkill(page.node.specialSkill)
            }
            ActionButton {
                objectName: "Buy"
                implicitHeight: Theme.target
                primary: true
                available: page.node.affordable
                text: page.node.maxed ? "MASTERED" : "LEARN"
                onClicked: page.tree.Buy()
            }
        }
    }
    AdvertButton {
        advert: page.resetAdvert
        text: "Take back all skill points"
    }

    SkillDialog {
        skill: page.details
    }
}
