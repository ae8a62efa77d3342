pragma Singleton
import QtQuick

QtObject {
    id: theme

    // Every scene is drawn for this size and scaled as a whole.
    readonly property int width: 400
    readonly property int height: 860
    // The window sets this, so that pictures are painted at the size at which they are seen.
    property real zoom: 1

    readonly property color ground: "#0a0e18"
    readonly property color groundTop: "#151d33"
    // Behind each window and sheet, one for all of them.
    readonly property Gradient groundFall: Gradient {
        GradientStop { position: 0; color: theme.groundTop }
        GradientStop { position: 1; color: theme.ground }
    }
    readonly property color card: "#182033"
    readonly property color cardTop: "#1e2840"
    readonly property color well: "#0b101c"
    readonly property color line: "#2b3752"
    readonly property color text: "#f2f4f8"
    readonly property color muted: "#a3adc2"
    readonly property color ink: "#1a1204"
    readonly property color action: "#ffb02e"
    readonly property color health: "#f0506e"
    readonly property color stamina: "#3aa0ff"
    readonly property color done: "#3ddc84"
    readonly property color gem: "#5fe3d0"
    readonly property color fire: "#ff7a2e"
    readonly property color arcane: "#b98cff"
    readonly property color steel: "#c3cadb"

    readonly property string headingFont: "Play"
    readonly property string textFont: "Inter"

    readonly property int margin: 16
    readonly property int gap: 10
    readonly property int radius: 14
    // No control is smaller than this.
    readonly property int target: 48

    function mix(base: color, other: color, share: real): color {
        return Qt.tint(base, Qt.alpha(other, share));
    }

    // A text colour that can be read on this one.
    function inkOn(background: color): color {
        const brightness = 0.3 * background.r + 0.59 * background.g + 0.11 * background.b;
        return brightness > 0.3 ? "#000000" : "#ffffff";
    }
}
