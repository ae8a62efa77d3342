pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kinetra.Shell
import Kinetra.Ui

ScenePage {
    id: page

    required property SettingManager settings
    required property OpenURL links
    required property SoundEffectPlayer sample

    title: "Settings"
    spacing: 8
    backTo: -1
    backName: "QuitButton"
    onBack: settings.QuitButton(sound.checked)
    trailing: [
        CoinChip {
            text: page.wallet.coins
        },
        GemChip {
            text: page.wallet.gems
        }
    ]

    Toggle {
        id: sound
        objectName: "SoundToggle"
        implicitHeight: 60
        text: "Sound"
        picture: checked ? "speaker" : "speaker-off"
        checked: page.settings.SoundToggle
        onToggled: if (checked) page.sample.PlaySound()
    }

    Section {
        text: "TRAINING"
    }
    Entry {
        objectName: "changeDailies"
        picture: "scroll-unfurled"
        text: "Change daily exercises"
        onClicked: page.settings.changeDailies()

        Price {
            paid: page.settings.dailiesPaid
        }
    }
    Entry {
        objectName: "changeRestDays"
        picture: "night-sleep"
        text: "Change rest days"
        onClicked: page.settings.changeRestDays()

        Price {
            paid: page.settings.restDaysPaid
        }
    }

    Section {
        text: "COMMUNITY"
    }
    RowLayout {
        Layout.fillHeight: false
        visible: page.links.pages.count > 0
        spacing: 8

        Repeater {
            model: page.links.pages

            Tile {
                required property string choice
                required property string name
                required property string drawing
                required property bool visited

                objectName: `OpenLink(${choice})`
                Layout.preferredWidth: 1
                implicitHeight: 112
                text: name
                detail: visited ? "Visited" : `+${page.links.reward} gems`
                picture: drawing
                pictureSize: 38
                pictureColor: visited ? Theme.steel : Theme.gem
                onClicked: page.links.OpenLink(choice)
            }
        }
    }
    Entry {
        objectName: "ViewReferrals"
        picture: "three-friends"
        text: "Invite a friend"
        onClicked: page.settings.ViewReferrals()
    }

    Section {
        text: "NO WAY BACK"
    }
    Entry {
        objectName: "OpenSetXP0"
        picture: "anticlockwise-rotation"
        pictureColor: Theme.health
        text: "Reset this level's XP"
        onClicked: page.settings.OpenSetXP0()
    }
    Entry {
        objectName: "OpenDeleteAccount"
        picture: "trash-can"
        pictureColor: Theme.health
        text: "Delete account"
        onClicked: page.settings.OpenDeleteAccount()
    }

    Section {
        text: "CREDITS"
    }
    Paragraph {
        text: "Drawings by Lorc, Delapouite and the other artists of game-icons.net, recoloured, under CC BY 3.0. "
            + "Type: Play by Jonas Hecksher and Inter by Rasmus Andersson, under the SIL Open Font License."
        size: 13
        horizontalAlignment: Text.AlignLeft
    }
    Spacer {}

    SettingsPopups {
        settings: page.settings
    }
    Notice {
        cue: page.links.GemsAdded
        motion: Motion.Unfold
        delay: 1000
        duration: 500
        closeAfter: 2000
        picture: "cut-diamond"
        accent: Theme.gem
        text: `${page.links.reward} gems added. Thanks for visiting!`
    }

    component Section: SectionTitle {
        Layout.topMargin: 8
    }
    component Entry: RowButton {
        implicitHeight: 60
    }
    component Price: CoinChip {
        property bool paid

        text: paid ? "Paid" : page.settings.changePrice
        textColor: paid || page.settings.changeAffordable ? Theme.text : Theme.health
    }
}
