import QtQuick
import Kinetra.Ui

Rectangle {
    id: badge

    // A rank text, such as "D-Rank".
    property string rank
    property int size: 28

    implicitHeight: size
    implicitWidth: Math.max(size, letters.implicitWidth + size * 0.4)
    radius: size * 0.26
    color: Ranks.colour(rank, Theme.muted)
    Accessible.name: rank

    Heading {
        id: letters
        anchors.centerIn: parent
        text: Ranks.letters(badge.rank)
        size: badge.size * 0.62
        color: Theme.inkOn(badge.color)
    }
}
