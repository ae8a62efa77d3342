import QtQuick

// The ways in which popups and notices come and go. It sizes and places `target` by how far it has come.
QtObject {
    id: motion

    enum Kind {
        // From nothing to full size.
        Grow,
        // A message box: first to its full width, then to its full height.
        Unfold,
        // Up from the bottom of the screen.
        Slide
    }

    property int kind: Motion.Grow
    property Item target
    // From 0, hidden, to 1, fully shown.
    property real progress

    readonly property Scale scaling: Scale {
        origin.x: motion.target.width / 2
        origin.y: motion.target.height / 2
        xScale: motion.kind === Motion.Slide ? 1 : motion.eased(motion.progress / (motion.kind === Motion.Unfold ? 0.6 : 1))
        yScale: motion.kind === Motion.Unfold ? Math.max(0.015, motion.eased((motion.progress - 0.4) / 0.6)) : xScale
    }
    readonly property Translate shift: Translate {
        y: motion.kind === Motion.Slide ? (1 - motion.eased(motion.progress)) * Theme.height : 0
    }

    // Ease-in-out cubic.
    function eased(time: real): real {
        const t = Math.max(0, Math.min(time, 1));
        return t < 0.5 ? 4 * t * t * t : 1 - Math.pow(2 - 2 * t, 3) / 2;
    }
}
