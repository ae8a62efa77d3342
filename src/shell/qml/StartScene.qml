import QtQuick
import QtQuick.Layouts
import Kinetra.Shell
import Kinetra.Ui

ScenePage {
    id: page

    required property DataHandler start

    canGoBack: false
    padding: 24
    backdrop: TitleArt {}

    Spacer {}
    ColumnLayout {
        id: menu
        Layout.fillHeight: false
        spacing: 12
        visible: opening.progress > 0
        transform: [opening.scaling]

        Motion {
            id: opening
            kind: Motion.Unfold
            target: menu

            SequentialAnimation on progress {
                PauseAnimation { duration: 200 }
                NumberAnimation { to: 1; duration: 1000 }
            }
        }
        Panel {
            visible: page.start.setAsideAs !== ""
            accent: Theme.health

            Heading {
                Layout.fillWidth: true
                text: "Your saved game could not be read"
                size: 17
            }
            Paragraph {
                text: `Nothing was erased. It is kept as ${page.start.setAsideAs}`
                size: 13
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
            }
        }
        Panel {
            visible: page.start.NewSave

            RowLayout {
                spacing: 12

                Picture {
                    name: "barbarian"
                    size: 48
                    color: "#f0a050"
                }
                ColumnLayout {
                    spacing: 2

                    Heading {
                        Layout.fillWidth: true
                        text: page.start.playerName || "Guest"
                        size: 20
                    }
                    Label {
                        Layout.fillWidth: true
                        text: `Level ${page.start.level} · ${page.start.streak} day streak`
                        size: 14
                        color: Theme.muted
                    }
                }
                RankBadge {
                    rank: page.start.rank
                    size: 34
                }
            }
        }
        ActionButton {
            objectName: "LoadData"
            leads: primary
            primary: page.start.NewSave
            text: primary ? "CONTINUE" : "Continue"
            onClicked: page.start.LoadData()
        }
        ActionButton {
            objectName: "NewData"
            leads: primary
            primary: !page.start.NewSave
            text: primary ? "NEW GAME" : "New game"
            onClicked: page.start.NewData()
        }
        ActionButton {
            objectName: "SignOut"
            text: page.start.playerName ? "Sign out" : "Back to login"
            onClicked: page.start.SignOut()
        }
    }
    Paragraph {
        text: `Version ${page.start.version}`
        size: 12
    }

    Dialog {
        open: page.start.AreYouSurePopUp
        picture: "sunrise"
        accent: page.start.NewSave ? Theme.health : Theme.action
        title: "Start a new game?"
        text: page.start.NewSave ? "Your hero, your items and your streak will be erased. This cannot be undone."
                                 : "Three short steps set up your training, and then your first quest begins."
        onDismissed: page.start.CloseNewData()

        ButtonRow {
            ActionButton {
                objectName: "CloseNewData"
                leads: true
                implicitHeight: 56
                text: "Cancel"
                onClicked: page.start.CloseNewData()
            }
            ActionButton {
                objectName: "ConfirmButton"
                primary: true
                text: "BEGIN"
                onClicked: page.start.ConfirmButton()
            }
        }
    }
    Dialog {
        open: page.start.UpdatePopUp
        duration: 600
        picture: "upgrade"
        title: "An update is ready"
        text: "A newer Kinetra is out. Update to keep racing your friends."
        closeName: "CloseUpdateNotification"
        onDismissed: page.start.CloseUpdateNotification()

        ActionButton {
            objectName: "OpenLink"
            visible: page.start.hasStoreLink
            primary: true
            text: "GET THE UPDATE"
            onClicked: page.start.OpenLink()
        }
    }
}
