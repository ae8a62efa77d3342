import QtQuick

// Turns a component's cue into a signal.
QtObject {
    property int cue

    signal fired

    onCueChanged: fired()
}
