import QtQuick
import QtQuick.Layouts
import Kinetra.Fight
import Kinetra.Shell
import Kinetra.Ui
import Kinetra.World

// The score, the grade and the rewards. Each has its room from the start, so that nothing jumps.
Dialog {
    id: result

    required property ScenePage page
    required property EventFinish finish

    open: finish.FinishedPopUp
    dismissable: false
    picture: "laurels-trophy"
    title: "Event Complete"

    Heading {
        Layout.fillWidth: true
        text: result.finish.Score
        size: 64
        horizontalAlignment: Text.AlignHCenter
    }
    Heading {
        Layout.fillWidth: true
        Layout.topMargin: -10
        Layout.preferredHeight: 24
        text: result.finish.EachScoreBonus
        color: Theme.done
        horizontalAlignment: Text.AlignHCenter
        scale: result.finish.grade === "" ? 1 : 0

        Behavior on scale {
            NumberAnimation { duration: 300; easing.type: Easing.InOutCubic }
        }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 124
        radius: 12
        color: Theme.well

        RankBadge {
            anchors.verticalCenter: parent.verticalCenter
            x: 68 - width / 2
            rank: `${result.finish.grade}-Rank`
            size: result.finish.grade.length > 1 ? 56 : 80
            scale: result.finish.grade === "" ? 0 : 1
            visible: scale > 0

            Behavior on scale {
                NumberAnimation { duration: 800; easing.type: Easing.InOutCubic }
            }
        }
        Heading {
            anchors { fill: parent; margins: 12; leftMargin: 140; topMargin: 16 }
            text: result.finish.RewardsTextArea
            size: 22
            elide: Text.ElideNone
            lineHeight: 1.15
            color: Theme.action
            verticalAlignment: Text.AlignTop
        }
    }
    WayOut {
        page: result.page
        available: result.finish.ReturnButton
        opacity: available ? 1 : 0
    }
}
