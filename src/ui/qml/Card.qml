import QtQuick

Rectangle {
    id: card

    // Colours the frame and, faintly, the ground.
    property color accent: "transparent"
    readonly property bool accented: accent.a > 0

    radius: Theme.radius
    border.width: 1
    border.color: accented ? Theme.mix(Theme.line, accent, 0.6) : Theme.line
    gradient: Gradient {
        GradientStop { position: 0; color: card.accented ? Theme.mix(Theme.cardTop, card.accent, 0.03) : Theme.cardTop }
        GradientStop { position: 1; color: Theme.card }
    }
}
