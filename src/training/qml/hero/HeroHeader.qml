import QtQuick
import QtQuick.Layouts
import Kinetra.Shell
import Kinetra.Training
import Kinetra.Ui

// The hero of the home screen. Each of its parts is a door to the screen that tells more.
RowLayout {
    id: header

    required property ScenePage page
    required property ExperienceManager experience
    required property HPMPManager pools
    required property StatusManager status

    spacing: 12

    Pressable {
        objectName: header.page.door(SceneId.ProfileScene)
        implicitWidth: 164
        implicitHeight: 164
        text: "Profile"
        onClicked: header.page.go(SceneId.ProfileScene)

        HeroPortrait {
            anchors.centerIn: parent
            size: 156
        }
        SeasonButton {
            objectName: "DisplayHalloweenChest"
            anchors { left: parent.left; bottom: parent.bottom; margins: -4 }
            visible: header.status.keyChest.GateButton
            picture: "locked-chest"
            tint: Theme.fire
            text: header.status.keyChest.DaysLeft
            calling: header.status.keyChest.affordable
            Accessible.name: `Key chest, ${text}`
            onClicked: header.status.keyChest.DisplayHalloweenChest()
        }
        SeasonButton {
            objectName: "OpenChristmasEvent"
            anchors { left: parent.left; bottom: parent.bottom; margins: -4 }
            visible: header.status.gifts.ChristmasEventButton
            picture: "present"
            tint: Theme.health
            text: "GIFTS"
            calling: header.status.gifts.anyClaimable
            onClicked: header.status.gifts.OpenChristmasEvent()
        }
    }
    ColumnLayout {
        spacing: 0

        Pressable {
            objectName: header.page.door(SceneId.RankAssessmentScene)
            Layout.fillWidth: true
            text: "Rank assessment"
            onClicked: header.page.go(SceneId.RankAssessmentScene)

            RowLayout {
                anchors.fill: parent
                spacing: 10

                Heading {
                    Layout.fillWidth: true
                    text: `Level ${header.experience.Level}`
                    size: 28
                }
                RankBadge {
                    rank: header.experience.RankText
                    size: 32
                }
            }
        }
        ButtonRow {
            Layout.topMargin: -4
            spacing: 6

            Trait {
                objectName: header.page.door(SceneId.TitlesScene)
                kind: "Title"
                text: header.experience.TitleText
                onClicked: header.page.go(SceneId.TitlesScene)
            }
            Trait {
                objectName: "OpenRebirth"
                kind: calling ? "Rebirth ready" : "Race"
                text: header.status.RebirthDisplayText
                calling: header.status.rebirth.RebirthNotification
                onClicked: header.status.rebirth.OpenRebirth()
            }
        }
        Pressable {
            objectName: "OpenStats"
            Layout.fillWidth: true
            implicitHeight: bars.implicitHeight
            text: "Fighting stats"
            onClicked: header.status.OpenStats()

            ColumnLayout {
                id: bars
                width: parent.width
                spacing: 6

                Bar {
                    value: header.experience.levelProgress
                    text: header.experience.XP
                    name: "XP"
                }
                Bar {
                    value: header.pools.Health
                    text: header.pools.HPValue
                    name: "Health"
                    fill: Theme.health
                }
                Bar {
                    value: header.pools.Mana
                    text: header.pools.MPValue
                    name: "Stamina"
                    fill: Theme.stamina
                }
            }
        }
    }

    component Trait: Pressable {
        id: trait

        property string kind
        property bool calling

        Column {
            y: 6
            width: parent.width

            Label {
                text: trait.kind
                size: 11
                color: trait.calling ? Theme.action : Theme.muted

                Badge {
                    anchors { left: parent.right; leftMargin: 4; verticalCenter: parent.verticalCenter }
                    visible: trait.calling
                }
            }
            Heading {
                width: parent.width
                text: trait.text
                size: 14
                // A long name shrinks, and then takes a second line.
                height: 27
                fontSizeMode: Text.Fit
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignTop
            }
        }
    }
}
