import QtQuick
import Kinetra.Ui

// A picture that bursts onto the stage and fades: a slash, a claw mark, a skill.
Emblem {
    id: flourish

    property int duration: 450

    function play() {
        bursting.restart();
    }

    size: 190
    opacity: 0

    ParallelAnimation {
        id: bursting

        NumberAnimation {
            target: flourish
            property: "scale"
            from: 0.5
            to: 1.25
            duration: flourish.duration
            easing.type: Easing.OutExpo
        }
        NumberAnimation {
            target: flourish
            property: "opacity"
            from: 1
            to: 0
            duration: flourish.duration
            easing.type: Easing.InCubic
        }
    }
}
