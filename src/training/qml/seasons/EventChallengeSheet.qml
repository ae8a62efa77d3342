pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kinetra.Training
import Kinetra.Ui

Sheet {
    id: sheet

    required property EventChallengeBoard board

    open: board.EventPopUp
    duration: 400
    snug: true
    title: "Key hunt"
    picture: "key"
    closeName: "CloseEventPannel"
    onDismissed: board.CloseEventPannel()
    trailing: Chip {
        picture: "key"
        text: sheet.board.KeyOwnedText
    }

    Paragraph {
        text: "New goals every day. Keys open the chest that appears in October."
        horizontalAlignment: Text.AlignLeft
    }
    Repeater {
        model: sheet.board.EventChallenges

        Panel {
            id: row

            required property int index
            required property string task
            required property string counter
            required property real progress
            required property int keyCount
            required property bool claimed
            required property bool claimable

            accent: claimed ? Theme.done : claimable ? Theme.action : "transparent"

            RowLayout {
                spacing: 14

                ColumnLayout {
                    spacing: 8

                    RowLayout {
                        Paragraph {
                            text: row.task
                            lineHeight: 1
                            color: Theme.text
                            horizontalAlignment: Text.AlignLeft
                        }
                        Heading {
                            text: row.counter
                            size: 15
                        }
                    }
                    Bar {
                        value: row.progress
                        fill: row.progress < 1 ? Theme.action : Theme.done
                    }
                }
                Item {
                    implicitWidth: 88
                    implicitHeight: Theme.target

                    ActionButton {
                        objectName: `ClaimEventChallengeReward(${row.index})`
                        anchors.fill: parent
                        visible: !row.claimed
                        available: row.claimable
                        primary: true
                        picture: "key"
                        text: row.keyCount
                        Accessible.name: `Collect ${row.keyCount} keys`
                        onClicked: sheet.board.ClaimEventChallengeReward(row.index)
                    }
                    Picture {
                        anchors.centerIn: parent
                        visible: row.claimed
                        name: "sign-tick"
                        color: Theme.done
                    }
                }
            }
        }
    }
}
