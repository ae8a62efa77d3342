pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kinetra.Shell
import Kinetra.Social
import Kinetra.Ui

ScenePage {
    id: page

    required property LeaderboardAPI board
    readonly property var medals: [Theme.action, Theme.steel, "#d98a54"]

    title: board.Title
    backTo: SceneId.FriendsScene
    backdrop: ArenaBanner {}

    Emblem {
        name: "podium-winner"
    }

    Heading {
        Layout.fillWidth: true
        Layout.preferredHeight: 36
        text: page.board.guest ? "A place on the boards needs an account." : page.board.PlayerPositionText
        size: page.board.guest ? 17 : 26
        horizontalAlignment: Text.AlignHCenter
    }

    ButtonRow {
        Tab {
            objectName: "Global"
            text: "Global"
            current: page.board.LoadMore
            onClicked: page.board.Global()
        }

        Tab {
            objectName: "Freinds"
            text: "Friends"
            current: !page.board.LoadMore
            onClicked: page.board.Freinds()
        }
    }

    ScrollList {
        id: list

        model: page.board.Store
        spacing: 6
        emptyPicture: page.board.loading ? "" : "podium"
        emptyText: page.board.loading ? "" : "There is nobody to show. Tap the board's name to try again."

        delegate: Card {
            id: row

            required property int index
            required property string rank
            required property string playerName
            required property string playerLevel
            required property bool own
            readonly property bool placed: index < page.medals.length
            readonly property color tint: page.medals[index] ?? Theme.muted

            width: list.width
            height: 54
            accent: own ? Theme.done : "transparent"

            RowLayout {
                anchors { fill: parent; leftMargin: 14; rightMargin: 14 }
                spacing: 8

                Heading {
                    Layout.minimumWidth: 28
                    text: row.rank
                    color: row.tint
                }

                Picture {
                    visible: row.placed
                    name: "laurels-trophy"
                    size: 28
                    color: row.tint
                }

                Heading {
                    Layout.fillWidth: true
                    text: row.playerName
                    color: row.own ? Theme.done : Theme.text
                }

                Label {
                    text: row.own ? "You · Level" : "Level"
                    size: 13
                    color: Theme.muted
                }

                Heading {
                    text: row.playerLevel
                    size: 20
                }
            }
        }

        Spinner {
            parent: list
            anchors.centerIn: parent
            visible: page.board.loading
        }
    }

    ActionButton {
        objectName: "loadMoreButton"
        visible: page.board.LoadMore
        text: "Load more"
        onClicked: page.board.loadMoreButton()
    }
}
