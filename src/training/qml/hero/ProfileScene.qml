pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kinetra.Shell
import Kinetra.Training
import Kinetra.Ui

ScenePage {
    id: page

    required property ProfileManager profile
    required property PumpkinCollectableScript pumpkin

    title: "Profile"
    spacing: 8
    backTo: -1
    backName: "leave"
    onBack: profile.leave()

    RowLayout {
        spacing: 16

        HeroPortrait {
            size: 140

            RankBadge {
                anchors { right: parent.right; bottom: parent.bottom }
                rank: page.profile.heroRank
                size: 34
            }
        }
        ColumnLayout {
            spacing: 6

            Heading {
                Layout.fillWidth: true
                text: page.profile.Name
                size: 24
            }
            Repeater {
                model: [page.profile.Level, page.profile.Rank, page.profile.Title]

                Heading {
                    required property string modelData

                    Layout.fillWidth: true
                    text: modelData
                    size: 17
                    color: Theme.muted
                }
            }
        }
    }
    Panel {
        accent: Theme.fire
        padding: 10
        spacing: 6

        Fact { picture: "flame"; tint: Theme.fire; text: page.profile.Streak; size: 22 }
        Fact { picture: "biceps"; text: page.profile.Push }
        Fact { picture: "muscular-torso"; text: page.profile.Abs }
        Fact { picture: "leg"; text: page.profile.Legs }
        Fact { picture: "run"; text: page.profile.Cardio }
    }
    Panel {
        padding: 10
        spacing: 6

        Fact { picture: "hearts"; tint: Theme.health; text: page.profile.Health }
        Fact { picture: "lungs"; tint: Theme.stamina; text: page.profile.Stamina }
        Fact {
            picture: "crossed-swords"
            tint: Theme.steel
            text: "Enemies Killed"

            Heading {
                anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                text: page.profile.EnemiesKilled
                size: 22
                color: Theme.action
            }
        }
    }
    RowButton {
        objectName: "openHistory"
        picture: "open-book"
        text: "History"
        detail: "How your daily quest has grown"
        onClicked: page.profile.openHistory()
    }

    Pumpkin {
        parent: page
        pumpkin: page.pumpkin
    }
    Sheet {
        open: page.profile.HistoryPopUp
        duration: 300
        title: "History"
        picture: "open-book"
        closeName: "closeHistory"
        onDismissed: page.profile.closeHistory()

        ScrollList {
            model: page.profile.LogHolder
            emptyPicture: "open-book"
            emptyText: "Nothing yet. Every five levels you can make your daily quest harder, and it is noted here."

            delegate: Panel {
                id: entry

                required property string date
                required property string change
                required property string details

                width: ListView.view.width
                spacing: 4

                SectionTitle {
                    text: entry.date
                    size: 12
                }
                Heading {
                    Layout.fillWidth: true
                    text: entry.change
                    color: Theme.action
                }
                Paragraph {
                    text: entry.details
                    size: 14
                    color: Theme.text
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }
    }

    component Fact: FactRow {
        size: 17
    }
}
