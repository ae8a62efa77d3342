pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kinetra.Ui
import Kinetra.World

Sheet {
    id: board

    required property EventClient client
    readonly property bool arrived: client.PlayerPositionText !== ""

    open: client.boardOpen
    title: "Event scores"
    picture: "podium"
    closeName: "CloseEventLeaderboard"
    onDismissed: client.CloseEventLeaderboard()

    ScrollList {
        model: board.client.Store
        emptyPicture: "podium"
        emptyText: board.client.boardLoading ? "Fetching the scores…"
                 : board.arrived ? "Nobody has finished this event yet. Be the first!"
                 : "The scores can't be fetched just now."

        delegate: Card {
            id: entry

            required property int index
            required property string rank
            required property string playerName
            required property string playerScore
            required property bool own

            width: ListView.view.width
            height: 56
            accent: own ? Theme.action : "transparent"

            RowLayout {
                anchors { fill: parent; leftMargin: 14; rightMargin: 14 }
                spacing: 8

                Heading {
                    Layout.minimumWidth: 34
                    text: entry.rank
                    size: 20
                    color: ["#ffd65a", "#dfe6f5", "#e0a070"][entry.index] ?? Theme.muted
                }
                Heading {
                    Layout.fillWidth: true
                    text: entry.playerName
                }
                Badge {
                    visible: entry.own
                    text: "YOU"
                }
                Heading {
                    text: entry.playerScore
                    size: 20
                }
            }
        }
    }
    FactRow {
        visible: board.arrived
        picture: "laurels-trophy"
        text: board.client.PlayerPositionText
    }
}
