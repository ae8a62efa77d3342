pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kinetra.Shell
import Kinetra.Training
import Kinetra.Ui

// Everything that the daily quest opens: the counters, the skip, the reward and the notices.
Item {
    id: panels

    required property DailyTask quest
    required property RewardedAd doubleAdvert

    visible: false

    Sheet {
        open: panels.quest.DailyTasks
        duration: 300
        title: panels.quest.restDay ? "Rest day" : panels.quest.penaltyDay ? "Penalty quest" : "Daily quest"
        picture: panels.quest.restDay ? "campfire" : "scroll-unfurled"
        closeName: "CloseDailyTasks"
        onDismissed: panels.quest.CloseDailyTasks()

        RowLayout {
            Layout.fillHeight: false

            Heading {
                Layout.fillWidth: true
                text: panels.quest.XPReward
                size: 20
                color: Theme.action
            }
            Picture {
                name: "flame"
                color: Theme.fire
            }
            Heading {
                text: panels.quest.StreakMultiplier
                size: 12
                lineHeight: 0.95
                color: Theme.muted
            }
        }
        Repeater {
            model: panels.quest.tasks

            QuestCounter {
                required property int index

                objectName: ["AddPushup", "AddSitUp", "AddSquat", "AddRun"][index]
                active: panels.quest.activeSlot === index
                leads: active
                onClicked: {
                    switch (index) {
                    case 0: panels.quest.AddPushup(); break;
                    case 1: panels.quest.AddSitUp(); break;
                    case 2: panels.quest.AddSquat(); break;
                    case 3: panels.quest.AddRun(); break;
                    }
                }
            }
        }
        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gap

            ActionButton {
                objectName: "OpenDisclaimer"
                Layout.fillWidth: false
                implicitWidth: 110
                implicitHeight: 56
                text: "Skip"
                onClicked: panels.quest.OpenDisclaimer()
            }
            ActionButton {
                objectName: "Finish"
                leads: primary
                implicitHeight: 56
                primary: panels.quest.activeSlot < 0 && (panels.quest.planned || panels.quest.restDay)
                text: "FINISH"
                onClicked: panels.quest.Finish()
            }
        }
    }
    Dialog {
        open: panels.quest.Disclaimer
        picture: "bed"
        accent: Theme.stamina
        title: "Skip today?"
        text: "Ill or injured? Your health comes first. Skipping keeps your streak and pays 40% of the experience, "
            + "but no chest."
        onDismissed: panels.quest.CloseDisclaimer()

        ButtonRow {
            ActionButton {
                objectName: "SkipDailyChallenge"
                implicitHeight: 56
                text: "Skip"
                onClicked: panels.quest.SkipDailyChallenge()
            }
            ActionButton {
                objectName: "CloseDisclaimer"
                primary: true
                text: "TRAIN ON"
                onClicked: panels.quest.CloseDisclaimer()
            }
        }
    }
    Dialog {
        open: panels.quest.RewardsPanel
        picture: "laurels-trophy"
        title: "Quest complete"
        onDismissed: panels.quest.CloseRewardPanel()

        Chip {
            Layout.alignment: Qt.AlignHCenter
            picture: "flame"
            pictureColor: Theme.fire
            text: `${panels.quest.streak} day streak`
        }
        FactRow {
            picture: "upgrade"
            text: panels.quest.XPRewardFinished
        }
        FactRow {
            picture: "locked-chest"
            tint: panels.quest.chestEarned ? Theme.action : Theme.muted
            text: panels.quest.RewardFinishedText
        }
        AdvertButton {
            advert: panels.doubleAdvert
            text: "Double the experience"
        }
        ActionButton {
            objectName: "CloseRewardPanel"
            primary: true
            text: "COLLECT"
            onClicked: panels.quest.CloseRewardPanel()
        }
    }
    Notice {
        cue: panels.quest.AlreadyFinished
        delay: 200
        duration: 400
        closeAfter: 1500
        picture: "sign-tick"
        accent: Theme.done
        text: "Today's quest is done. A new one begins at midnight."
    }
    Notice {
        cue: panels.quest.FinishFirstPopUp
        delay: 200
        closeAfter: 2000
        text: "Reach all four targets first"
    }
    Notice {
        cue: panels.quest.planMissing
        closeAfter: 2500
        text: "Make a plan on the home screen first. It is free."
    }
    Notice {
        cue: panels.quest.Missed1Day
        delay: 200
        closeAfter: 3000
        opacity: panels.quest.DailyTasks ? 0 : 1
        picture: "broken-heart"
        accent: Theme.health
        text: `You missed a day. Your streak is lost${panels.quest.restDay ? "" : ", and today's targets are higher"}.`
    }
}
