pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kinetra.Shell
import Kinetra.Training
import Kinetra.Ui
import Kinetra.World

ScenePage {
    id: page

    required property EventHandler realm
    required property ExperienceManager experience
    required property HPMPManager pools

    title: realm.hasRun ? realm.stage.EnemyNameText : "Event"
    backTo: realm.hasRun ? -1 : SceneId.DungeonMapScene
    backName: realm.hasRun ? "OpenLeave" : door(backTo)
    onBack: if (realm.hasRun) realm.OpenLeave()

    backdrop: [
        Rectangle {
            anchors.fill: parent
            color: Theme.ground
        },
        RealmStage {
            height: 380
            visible: page.realm.hasRun
            realm: page.realm
        },
        // The hero's side, which turns red at a wound.
        Rectangle {
            id: heroSide

            property color tint: page.realm.enemyStrikes ? "#ff0000" : "#00c2ff"

            anchors { fill: parent; topMargin: 340 }
            opacity: page.realm.enemyStrikes ? 0.45 : 0.08
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.alpha(heroSide.tint, 0) }
                GradientStop { position: 0.3; color: heroSide.tint }
            }

            Behavior on opacity {
                NumberAnimation { duration: 300 }
            }
        }
    ]

    EmptyNote {
        Layout.fillHeight: true
        visible: !page.realm.hasRun
        picture: "magic-portal"
        text: "No realm is open. Look for the event's banner on the map."
    }
    ColumnLayout {
        visible: page.realm.hasRun
        spacing: Theme.gap

        Bar {
            Layout.topMargin: -8
            animated: false
            value: page.realm.stage.EnemyHealthBar
            text: page.realm.stage.HealthPercentage
            fill: Theme.health
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 252

            Chip {
                picture: "stopwatch"
                text: `Set ${page.realm.CurrentSet}/9`
            }
            Rectangle {
                anchors.right: parent.right
                width: Math.max(tally.width + 16, 64)
                height: tally.height + 12
                radius: 12
                color: Theme.well
                border.color: Theme.line

                Column {
                    id: tally
                    anchors.centerIn: parent

                    Heading {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: page.realm.stage.EnemiesKilledCountText
                        size: 24
                    }
                    Heading {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: page.realm.CountType
                        size: 11
                        color: Theme.muted
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
        }
        Bar {
            value: page.pools.Health
            text: `Your health ${page.pools.HPValue}`
            fill: Theme.health
        }
        RealmClock {
            realm: page.realm
        }
        RepControls {
            visible: page.realm.ConfirmButton
            realm: page.realm
        }
        ActionButton {
            objectName: "SkipRest"
            leads: true
            visible: page.realm.RestBox && !page.realm.ConfirmButton
            available: page.realm.SkipButton
            primary: true
            text: "SKIP REST"
            onClicked: page.realm.SkipRest()
        }
    }

    Item {
        visible: false

        Dialog {
            open: page.realm.leavePopUp
            picture: "flying-flag"
            title: "Leave the realm?"
            text: "You would lose this visit's score and rewards. The clock is still running."
            onDismissed: page.realm.CloseLeave()

            ActionButton {
                objectName: "CloseLeave"
                primary: true
                text: "STAY"
                onClicked: page.realm.CloseLeave()
            }
            Leave {}
        }
        Dialog {
            open: page.realm.FailedPopUp
            duration: 400
            picture: "broken-shield"
            accent: Theme.health
            title: "You have fallen"
            text: "This set is your last. Stay to the end of its rest, and your score and rewards still count."
            onDismissed: page.realm.CloseFailed()

            ActionButton {
                objectName: "CloseFailed"
                primary: true
                text: "STAY FOR MY SCORE"
                onClicked: page.realm.CloseFailed()
            }
            Leave {}
        }
        RealmResult {
            page: page
            finish: page.realm.finish
        }
        LevelUpNotice {
            experience: page.experience
        }
    }

    component Leave: ActionButton {
        objectName: page.door(SceneId.DungeonMapScene)
        accent: Theme.health
        text: "Leave with nothing"
        onClicked: page.go(SceneId.DungeonMapScene)
    }
}
