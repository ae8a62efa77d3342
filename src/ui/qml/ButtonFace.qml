import QtQuick

// The ground of a button: amber for the one main action of a screen, else like a card.
Rectangle {
    id: face

    property bool primary
    property bool down
    property color accent: "transparent"
    readonly property color plain: accent.a > 0 ? Theme.mix(Theme.cardTop, accent, 0.14) : Theme.cardTop

    radius: Theme.radius
    border.width: 1
    border.color: primary ? "#ffb845" : accent.a > 0 ? Theme.mix(Theme.line, accent, 0.7) : Theme.line
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(face.primary ? "#ffc453" : face.plain, face.down ? 1.25 : 1) }
        GradientStop { position: 1; color: face.primary ? "#f58b1f" : Theme.card }
    }
}
