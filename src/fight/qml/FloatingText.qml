import QtQuick
import Kinetra.Ui

// A number or a word that pops up over the fight, drifts upwards and fades.
Heading {
    id: floater

    function show(words: string, tint: color) {
        text = words;
        color = tint;
        floating.restart();
    }

    size: 48
    opacity: 0
    style: Text.Outline
    styleColor: Theme.well
    transform: Translate { id: drift }

    // An outline alone is too thin on a bright figure.
    Glow {
        z: -1
        anchors.centerIn: parent
        width: floater.width + 110
        height: floater.height * 2.2
        color: "black"
        opacity: 0.85
    }
    ParallelAnimation {
        id: floating

        NumberAnimation { target: floater; property: "scale"; from: 1.9; to: 1; duration: 160 }
        NumberAnimation { target: drift; property: "y"; from: 0; to: -46; duration: 1300 }
        NumberAnimation {
            target: floater
            property: "opacity"
            from: 1
            to: 0
            duration: 1300
            easing.type: Easing.InQuint
        }
    }
}
