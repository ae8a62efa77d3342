import QtQuick
import Kinetra.Training
import Kinetra.Ui

Notice {
    required property ExperienceManager experience

    y: 12
    cue: experience.levelGained
    closeAfter: 2400
    picture: "upgrade"
    text: `Level up! You are now level ${experience.Level}.`
}
