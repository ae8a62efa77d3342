pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kinetra.Items
import Kinetra.Shell
import Kinetra.Ui

ScenePage {
    id: page

    required property TitlesManager manager

    title: "Titles"
    backTo: sceneLoader.previousScene === SceneId.StatsScene ? SceneId.StatsScene : SceneId.HomeScene
    trailing: IconButton {
        objectName: "openInfo"
        text: "About titles"
        picture: "sign-info"
        onClicked: page.manager.openInfo()
    }

    Panel {
        accent: Theme.action
        padding: 20

        Emblem {
            name: "laurel-crown"
        }
        Heading {
            Layout.fillWidth: true
            text: page.manager.equipped
            size: 26
            horizontalAlignment: Text.AlignHCenter
        }
        Paragraph {
            text: "Your title"
        }
    }
    ScrollList {
        id: list
        model: page.manager.titles
        emptyPicture: "laurels"
        emptyText: "No titles yet. Milestones award them."
        delegate: RowButton {
            id: row

            required property int titleID
            required property string titleName
            required property bool borne

            objectName: `ViewTitle(${titleID})`
            width: list.width
            implicitHeight: Math.max(72, words.implicitHeight + 28)
            picture: borne ? "sign-tick" : "laurels"
            pictureColor: borne ? Theme.done : Theme.action
            accent: borne ? Theme.done : "transparent"
            Accessible.name: titleName
            onClicked: page.manager.ViewTitle(titleID)

            Paragraph {
                id: words

                Layout.preferredWidth: row.width - 84
                text: row.titleName
                color: Theme.text
                horizontalAlignment: Text.AlignLeft
            }
        }
    }
    Notice {
        cue: page.manager.equipPopUp
        motion: Motion.Unfold
        picture: "laurel-crown"
        text: `${page.manager.equipped}\n Equipped`
        closeAfter: 1300
    }
    Dialog {
        open: page.manager.infoPopUp
        picture: "laurel-crown"
        title: "Titles"
        text: "Each title bends one rule in your favour. You bear one at a time, and can change it whenever you like."
        closeName: "closeInfo"
        onDismissed: page.manager.closeInfo()
    }
}
