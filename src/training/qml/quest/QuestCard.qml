import QtQuick
import QtQuick.Layouts
import Kinetra.Shell
import Kinetra.Training
import Kinetra.Ui

// Today's quest at a glance, and the way into it.
Panel {
    id: card

    required property ScenePage page
    required property DailyTask quest
    required property CurrentTime clock
    required property MenuHandler menu
    // Nothing is left to do today.
    readonly property bool settled: quest.done && !quest.newDay

    Layout.fillHeight: true
    padding: 16
    accent: quest.newDay ? Theme.action
          : settled ? Theme.done : quest.penaltyDay ? Theme.health : quest.restDay ? Theme.stamina : Theme.action

    RowLayout {
        Layout.fillHeight: false
        spacing: 6

        Heading {
            Layout.fillWidth: true
            text: card.quest.newDay ? "A DAY HAS ENDED"
                : card.quest.restDay ? "REST DAY" : card.quest.penaltyDay ? "PENALTY QUEST" : "DAILY QUEST"
            color: card.accent
        }
        Picture {
            name: "hourglass"
            size: 16
        }
        Label {
            Layout.preferredWidth: 66
            text: card.clock.Text
            size: 14
            color: Theme.muted
            horizontalAlignment: Text.AlignRight
        }
    }
    Paragraph {
        Layout.topMargin: -6
        Layout.bottomMargin: -4
        visible: card.quest.lastChance && !card.quest.newDay
        text: "Miss today too, and your hero is reset to level 1."
        size: 13
        lineHeight: 1
        color: Theme.text
        horizontalAlignment: Text.AlignLeft
    }
    Repeater {
        model: card.quest.tasks

        ColumnLayout {
            id: task

            required property string name
            required property string counter
            required property real progress
            required property bool reached

            spacing: 4

            RowLayout {
                Label {
                    Layout.fillWidth: true
                    text: task.name
                }
                Heading {
                    text: task.counter
                    size: 15
                }
            }
            Bar {
                value: task.progress
                fill: task.reached ? Theme.done : Theme.action
            }
        }
    }
    ButtonRow {
        Layout.topMargin: 6

        ActionButton {
            objectName: card.page.door(SceneId.ExercisePickerScene)
            visible: !card.quest.planned && !card.quest.newDay
            primary: true
            text: "MAKE A PLAN"
            leads: true
            onClicked: card.page.go(SceneId.ExercisePickerScene)
        }
        ActionButton {
            id: train
            objectName: "OpenDailyTasks"
            leads: primary
            implicitHeight: 56
            primary: card.quest.newDay || (card.quest.planned && !card.settled)
            text: {
                if (card.quest.newDay)
                    return "START A NEW DAY";
                if (card.quest.done)
                    return "Quest complete";
                return card.quest.restDay ? "RECOVER" : "TRAIN";
            }
            picture: card.settled ? "sign-tick" : ""
            pictureColor: Theme.done
            onClicked: card.quest.OpenDailyTasks()

            // The bobbing arrow shows a new player where to begin.
            Picture {
                id: arrow

                property real bob

                x: train.width / 2 - 96 + bob
                anchors.verticalCenter: parent.verticalCenter
                visible: train.primary && card.quest.firstQuest && !card.quest.newDay
                name: "sign-next"
                size: 22
                color: Theme.ink
                highlight: Theme.ink

                SequentialAnimation on bob {
                    running: arrow.visible && arrow.enabled
                    loops: Animation.Infinite

                    NumberAnimation { to: 10; duration: 1000; easing.type: Easing.InOutCubic }
                    NumberAnimation { to: -10; duration: 1000; easing.type: Easing.InOutCubic }
                }
            }
        }
        ActionButton {
            objectName: "EnterDungeonPage"
            visible: card.settled && card.quest.firstDungeon
            primary: true
            leads: true
            text: "TO TRAINING"
            onClicked: card.menu.EnterDungeonPage()
        }
    }
}
