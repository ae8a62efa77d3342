import QtQuick
import Kinetra.App
import Kinetra.Engine
import Kinetra.Shell
import Kinetra.Ui

Window {
    id: window

    required property Director director
    required property AdvertScreen advert
    required property LoginKeeper login
    readonly property Item stage: sceneLayer
    readonly property real zoom: Math.min(width / Theme.width, height / Theme.height)

    title: "Kinetra"
    color: "#05070d"
    minimumWidth: Theme.width / 2
    minimumHeight: Theme.height / 2

    // Leave room for a title bar and a panel on a low screen.
    readonly property int openingHeight: Math.min(Theme.height, Screen.desktopAvailableHeight - 70)

    width: Math.round(openingHeight * Theme.width / Theme.height)
    height: openingHeight

    Rectangle {
        anchors.centerIn: parent
        width: Theme.width
        height: Theme.height
        scale: window.zoom
        clip: true
        gradient: Theme.groundFall

        Component.onCompleted: {
            Layers.host = popupLayer;
            Layers.blocked = Qt.binding(() => window.director.loading || window.advert.showing);
            // In steps, so that dragging the window's edge does not repaint every picture at every pixel.
            Theme.zoom = Qt.binding(() => Math.ceil(window.zoom * 4) / 4);
        }

        Keyboard {
            layer: window.advert.showing ? advertCard : Layers.top ?? sceneLayer
        }
        Item {
            id: sceneLayer
            anchors.fill: parent
        }
        Item {
            id: popupLayer
            anchors.fill: parent
        }
        Notice {
            cue: window.login.loginLost
            closeAfter: 4000
            text: "Your login has run out. Sign in again on the Friends screen."
            picture: "key"
            accent: Theme.health
        }
        AdvertCard {
            id: advertCard
            anchors.fill: parent
            advert: window.advert
        }
        LoadingOverlay {
            anchors.fill: parent
            covering: window.director.loading
        }
    }
}
