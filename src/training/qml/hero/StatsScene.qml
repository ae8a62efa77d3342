pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kinetra.Shell
import Kinetra.Training
import Kinetra.Ui

ScenePage {
    id: page

    required property SpendPointsScript points
    required property PumpkinCollectableScript pumpkin
    required property RewardedAd resetAdvert

    title: "Stats and skills"

    Panel {
        accent: page.points.AvailablePoints > 0 ? Theme.action : "transparent"

        RowLayout {
            spacing: 16

            HeroPortrait {
                size: 92
            }
            ColumnLayout {
                spacing: 2

                Heading {
                    Layout.fillWidth: true
                    text: `Level ${page.points.Level}`
                    size: 26
                }
                Label {
                    Layout.fillWidth: true
                    text: "Each level brings a point"
                    size: 13
                    color: Theme.muted
                }
            }
            Column {
                Heading {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: page.points.AvailablePoints
                    size: 40
                    color: page.points.AvailablePoints > 0 ? Theme.action : Theme.muted
                }
                Label {
                    text: "to spend"
                    size: 13
                    color: Theme.muted
                }
            }
        }
    }
    Repeater {
        model: Attributes {}

        RowLayout {
            id: attribute

            required property int index
            required property string name
            required property string picture
            required property string effect
            required property color tint

            Layout.fillHeight: false
            spacing: 8

            RowButton {
                objectName: `ViewStatInfo(${attribute.name})`
                implicitHeight: 70
                text: page.points.attributes[attribute.index]
                detail: attribute.effect
                picture: attribute.picture
                pictureColor: attribute.tint
                pictureSize: 40
                onClicked: page.points.ViewStatInfo(attribute.name)
            }
            IconButton {
                objectName: `Add${attribute.name}`
                implicitWidth: 70
                implicitHeight: 70
                text: `Add a point to ${attribute.name}`
                picture: "sign-plus"
                size: 28
                color: page.points.AvailablePoints > 0 ? Theme.action : Theme.line
                framed: true
                onClicked: {
                    switch (attribute.name) {
                    case "Strength": page.points.AddStrength(); break;
                    case "Agility": page.points.AddAgility(); break;
                    case "Sense": page.points.AddSense(); break;
                    case "Stamina": page.points.AddStamina(); break;
                    case "Intelligence": page.points.AddIntelligence(); break;
                    }
                }
            }
        }
    }
    AdvertButton {
        advert: page.resetAdvert
        text: "Take back all points"
    }
    ButtonRow {
        Layout.fillHeight: true

        Tile {
            objectName: page.door(SceneId.SkillTreeScene)
            Layout.fillHeight: true
            text: "Skill tree"
            detail: `Points: ${page.points.skillPoints}`
            picture: "skills"
            pictureColor: Theme.arcane
            pictureSize: 64
            calling: page.points.skillPoints > 0
            onClicked: page.go(SceneId.SkillTreeScene)
        }
        Tile {
            objectName: page.door(SceneId.TitlesScene)
            Layout.fillHeight: true
            text: "Titles"
            detail: "Bend a rule"
            picture: "crown"
            pictureColor: Theme.action
            pictureSize: 64
            onClicked: page.go(SceneId.TitlesScene)
        }
    }

    Pumpkin {
        parent: page
        pumpkin: page.pumpkin
    }
    Dialog {
        open: page.points.StatsDescriptionBox
        title: page.points.StatName
        text: page.points.StatDescription
        closeName: "CloseDescriptionBox"
        onDismissed: page.points.CloseDescriptionBox()
    }
}
