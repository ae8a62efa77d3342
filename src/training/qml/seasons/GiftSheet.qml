pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kinetra.Training
import Kinetra.Ui

Sheet {
    id: sheet

    required property GiftCalendar calendar

    open: calendar.ChristmasEventPanel
    motion: Motion.Grow
    duration: 300
    snug: true
    title: "Twelve days of gifts"
    picture: "present"
    accent: Theme.health
    closeName: "CloseChristmasEvent"
    onDismissed: calendar.CloseChristmasEvent()

    Paragraph {
        text: "One more opens each day from 25 December. They all wait for you until 5 January."
        horizontalAlignment: Text.AlignLeft
    }
    GridLayout {
        columns: 3
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        Repeater {
            model: sheet.calendar.ChristmasRewardsHolder

            Tile {
                id: tile

                required property int index
                required property string day
                required property string kind
                required property string giftName
                required property string itemPicture
                required property string itemRank
                required property bool claimed
                required property bool locked

                objectName: `ClaimChristmasReward(${index})`
                Layout.preferredWidth: 1
                implicitHeight: 132
                text: day
                detail: locked ? "Not yet" : claimed ? giftName : "Open me"
                calling: !locked && !claimed
                accent: claimed ? Theme.done : calling ? Theme.action : "transparent"
                pictureSize: 58
                picture: !claimed ? "present" : kind === "Gems" ? "cut-diamond" : itemPicture || "two-coins"
                pictureColor: {
                    if (!claimed)
                        return locked ? Qt.darker(Theme.muted, 1.8) : Theme.health;
                    return kind === "Gems" ? Theme.gem : Ranks.colour(itemRank, Theme.action);
                }
                onClicked: sheet.calendar.ClaimChristmasReward(index)

                Picture {
                    anchors { top: parent.top; right: parent.right; margins: 8 }
                    visible: !tile.calling
                    name: tile.claimed ? "sign-tick" : "padlock"
                    size: 18
                    color: tile.claimed ? Theme.done : Theme.muted
                }
            }
        }
    }

    Notice {
        y: 24
        cue: sheet.calendar.giftClaimed
        picture: "present"
        accent: Theme.done
        text: sheet.calendar.claimedText
    }
    Notice {
        cue: sheet.calendar.TimeTillChristmasEventPanel
        closeAfter: 1000
        picture: "present"
        accent: Theme.health
        text: sheet.calendar.TimeTillChristmasEventText
    }
}
