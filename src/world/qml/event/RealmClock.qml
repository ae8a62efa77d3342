import QtQuick
import QtQuick.Layouts
import Kinetra.Ui
import Kinetra.World

// What to do and for how long, large enough to be read from across a room.
ColumnLayout {
    id: clock

    required property EventHandler realm
    readonly property color tint: realm.RestBox ? Theme.gem : realm.TimeLeft <= 10 ? Theme.health : Theme.action
    // The counter needs most of the room while it is shown.
    readonly property bool compact: realm.ConfirmButton

    spacing: 4

    Heading {
        Layout.fillWidth: true
        visible: !clock.compact
        text: clock.realm.RestBox ? "Rest" : clock.realm.ExerciseTypeText
        size: 48
        horizontalAlignment: Text.AlignHCenter
    }
    Paragraph {
        visible: !clock.realm.RestBox
        text: "Do as many as you can, and keep count.\nYou enter your count when time is up."
        size: 17
        color: Theme.text
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Heading {
            anchors.centerIn: parent
            width: parent.width
            text: clock.realm.clockFace
            size: clock.compact ? 96 : 168
            color: clock.tint
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Bar {
        value: clock.realm.timeShare
        fill: clock.tint
    }
    Heading {
        Layout.fillWidth: true
        text: clock.realm.TimeRemainingText
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }
    Heading {
        Layout.fillWidth: true
        visible: clock.realm.RestBox && !clock.compact && clock.realm.EventLive && clock.realm.nextExercise !== ""
        text: `Next: ${clock.realm.nextExercise}`
        size: 26
        horizontalAlignment: Text.AlignHCenter
    }
}
