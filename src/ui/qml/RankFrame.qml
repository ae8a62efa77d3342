import QtQuick
import Kinetra.Ui

// A picture in the frame of its rank: how items, summons and enemies appear in slots and lists. Without a picture
// it is an empty slot.
Rectangle {
    id: frame

    property string picture
    property string rank
    property real size: 80
    property bool showsRank: true
    property color pictureColor: Theme.steel
    readonly property color rankColor: Ranks.colour(rank, Theme.line)

    implicitWidth: size
    implicitHeight: size
    radius: Math.min(size * 0.17, 22)
    border.width: picture === "" ? 1 : 2
    border.color: rankColor
    gradient: Gradient {
        GradientStop { position: 0; color: "#141b2c" }
        GradientStop { position: 1; color: Theme.mix(Theme.card, frame.rankColor, frame.rankColor.hslLightness > 0.6 ? 0.25 : 0.42) }
    }

    Picture {
        anchors.centerIn: parent
        name: frame.picture
        size: frame.size * 0.7
        color: frame.pictureColor
    }
    Heading {
        x: frame.size * 0.08
        y: frame.size * 0.04
        visible: frame.showsRank && frame.rank !== ""
        text: Ranks.letters(frame.rank)
        size: Math.max(11, frame.size * 0.16)
        style: Text.Outline
        styleColor: Theme.well
    }
}
