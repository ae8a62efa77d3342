import QtQuick
import QtQuick.Templates as T

// Shows that a view holds more than is seen, and where in it the player is.
T.ScrollIndicator {
    implicitWidth: 4
    minimumSize: 0.08
    visible: size > 0 && size < 0.999

    contentItem: Rectangle {
        radius: 2
        color: Theme.muted
        opacity: 0.4
    }
}
