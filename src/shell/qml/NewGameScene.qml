import QtQuick
import Kinetra.Shell
import Kinetra.Ui

ScenePage {
    id: page

    required property WelcomeAnimated welcome

    canGoBack: false
    backdrop: TitleArt {}

    Dialog {
        open: page.welcome.WelcomePanel
        duration: 500
        delay: 500
        closeDelay: 200
        picture: "sunrise"
        title: "The gates have opened"
        text: "Old dungeons are waking under the hills, and no blade can close them. Only strength that was truly "
            + "earned will do.\n\nEvery set that you train out there makes your hero stronger in here."
        onDismissed: page.welcome.Close()

        ActionButton {
            objectName: "Close"
            primary: true
            text: "I AM READY"
            onClicked: page.welcome.Close()
        }
    }
}
