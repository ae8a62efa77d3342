import QtQuick
import QtQuick.Layouts
import Kinetra.Items
import Kinetra.Shell
import Kinetra.Ui

ScenePage {
    id: page

    required property ForgingManager forge

    title: "Forge"
    trailing: [
        IconButton {
            objectName: "OpenMaterials"
            text: "Materials"
            picture: "minerals"
            size: 28
            onClicked: page.forge.OpenMaterials()
        },
        IconButton {
            objectName: "OpenInfo"
            text: "About forging"
            picture: "sign-info"
            onClicked: page.forge.OpenInfo()
        }
    ]

    Emblem {
        Layout.fillHeight: true
        name: "anvil-impact"
        size: 130
        color: Theme.fire
    }
    Panel {
        accent: Theme.fire

        RowLayout {
            spacing: 4

            ItemPortrait {
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                item: page.forge.ItemDisplay
                size: 96
                textSize: 13
            }
            Picture {
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 36
                name: "sign-next"
                size: 24
                color: Theme.fire
            }
            ItemPortrait {
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                item: page.forge.OutcomeDisplay
                size: 96
                textSize: 13
            }
        }
    }
    Panel {
        visible: page.forge.StartForgeButton

        FactRow {
            picture: page.forge.MaterialImage
            tint: page.forge.materialColour || Theme.steel
            text: page.forge.MaterialRequirementText
        }
        Paragraph {
            Layout.leftMargin: 14
            text: page.forge.ForgeInfo
            size: 16
            color: Theme.text
            horizontalAlignment: Text.AlignLeft
        }
    }
    Paragraph {
        Layout.margins: 20
        visible: !page.forge.StartForgeButton
        text: choose.available ? "Choose a piece to see what the forge can make of it."
                               : "You have no spare gear of the ranks E to A."
    }
    ActionButton {
        id: choose
        objectName: "ChooseItem"
        available: page.forge.Store.count > 0
        primary: !page.forge.StartForgeButton
        text: "Choose a piece"
        onClicked: page.forge.ChooseItem()
    }
    ActionButton {
        objectName: "StartForge"
        visible: page.forge.StartForgeButton
        primary: true
        text: "Start forging"
        onClicked: page.forge.StartForge()
    }
    ForgeChecklist {
        forge: page.forge
    }
    ForgePopUps {
        forge: page.forge
    }
}
