pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kinetra.Training
import Kinetra.Ui

Sheet {
    id: sheet

    required property SideChallengeBoard board

    open: board.ChallengesView
    snug: true
    title: "Side challenges"
    picture: "scroll-unfurled"
    closeName: "CloseDailyChallenges"
    onDismissed: board.CloseDailyChallenges()

    Paragraph {
        text: "Four small wins a day. Tap one when you have done it."
        horizontalAlignment: Text.AlignLeft
    }
    Repeater {
        model: sheet.board.ChallengeRows

        Pressable {
            id: row

            required property int index
            required property string task
            required property string reward
            required property bool done

            objectName: `FinishedChallenge(${index + 1})`
            Layout.fillWidth: true
            implicitHeight: 84
            text: task
            onClicked: sheet.board.FinishedChallenge(index + 1)

            background: ButtonFace {
                down: row.down
                accent: row.done ? Theme.done : "transparent"
            }

            RowLayout {
                anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
                spacing: 14

                ColumnLayout {
                    spacing: 3

                    Paragraph {
                        text: row.task
                        size: 16
                        lineHeight: 1
                        color: Theme.text
                        horizontalAlignment: Text.AlignLeft
                    }
                    Heading {
                        text: row.reward
                        size: 15
                        color: row.done ? Theme.done : Theme.action
                    }
                }
                Rectangle {
                    implicitWidth: 40
                    implicitHeight: 40
                    radius: 20
                    color: row.done ? Theme.done : Theme.well
                    border.width: 2
                    border.color: row.done ? Theme.done : Theme.muted

                    Picture {
                        anchors.centerIn: parent
                        visible: row.done
                        name: "sign-tick"
                        size: 22
                        color: Theme.ground
                        highlight: color
                    }
                }
            }
        }
    }
    FactRow {
        picture: "laurels-trophy"
        text: `All four: ${sheet.board.bigRewardText}`
        size: 16
    }

    Notice {
        cue: sheet.board.SmallReward
        motion: Motion.Unfold
        duration: 500
        closeAfter: 1000
        picture: "upgrade"
        accent: Theme.done
        text: sheet.board.smallRewardText
    }
    Dialog {
        open: sheet.board.BigReward
        motion: Motion.Unfold
        delay: 1000
        picture: "laurels-trophy"
        title: "All four done!"
        onDismissed: sheet.board.CloseBigReward()

        Heading {
            Layout.fillWidth: true
            text: sheet.board.bigRewardText
            color: Theme.action
            horizontalAlignment: Text.AlignHCenter
        }
        ActionButton {
            objectName: "CloseBigReward"
            primary: true
            text: "COLLECT"
            onClicked: sheet.board.CloseBigReward()
        }
    }
}
