import QtQuick
import Kinetra.Ui

// Where the player is on the way into a new game.
Label {
    property int step

    text: `Step ${step} of 3`
    size: 14
    color: Theme.muted
}
