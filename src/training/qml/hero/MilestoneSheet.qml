pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kinetra.Shell
import Kinetra.Training
import Kinetra.Ui

Sheet {
    id: sheet

    required property MilestonesController milestones
    required property Wallet wallet

    open: milestones.MilestonesView
    title: "Milestones"
    picture: "laurels-trophy"
    closeName: "CloseMilestones"
    onDismissed: milestones.CloseMilestones()
    trailing: GemChip {
        text: sheet.wallet.gems
    }

    ScrollList {
        model: sheet.milestones.MilestoneRows
        onVisibleChanged: if (visible) showOpeningRow()
        onHeightChanged: showOpeningRow()

        function showOpeningRow() {
            positionViewAtIndex(sheet.milestones.openingRow, ListView.Center);
        }

        delegate: MilestoneRow {
            width: ListView.view.width
            onClicked: sheet.milestones.ClaimMilestone(index)
        }
    }

    Dialog {
        open: sheet.milestones.UnlockedTitles
        duration: 400
        picture: "crown"
        title: "Title unlocked"
        text: "Tap your title on the home screen to wear it."
        onDismissed: sheet.milestones.CloseTitles()

        ScrollList {
            Layout.preferredHeight: Math.min(contentHeight, 250)
            Layout.minimumHeight: 60
            model: sheet.milestones.TitlesRewardArea
            onVisibleChanged: positionViewAtEnd()

            delegate: Panel {
                id: won

                required property string titleName
                required property string effect

                width: ListView.view.width
                padding: 10
                spacing: 2

                Heading {
                    Layout.fillWidth: true
                    text: won.titleName
                    size: 20
                    color: Theme.action
                    horizontalAlignment: Text.AlignHCenter
                }
                Paragraph {
                    text: won.effect
                    size: 13
                }
            }
        }
        ActionButton {
            objectName: "CloseTitles"
            primary: true
            text: "COLLECT"
            onClicked: sheet.milestones.CloseTitles()
        }
    }
    Dialog {
        open: sheet.milestones.UnlockedGems
        duration: 400
        delay: 200
        picture: "cut-diamond"
        accent: Theme.gem
        title: sheet.milestones.GemsRewarded
        text: "Milestone reached!"
        onDismissed: sheet.milestones.CloseGems()

        ActionButton {
            objectName: "CloseGems"
            primary: true
            text: "COLLECT"
            onClicked: sheet.milestones.CloseGems()
        }
    }
}
