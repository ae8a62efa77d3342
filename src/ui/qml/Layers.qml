pragma Singleton
import QtQuick

// The open popups, lowest first. Only the topmost layer takes input.
QtObject {
    // Where popups and notices are shown, above the scene. The window sets it.
    property Item host
    // While the loading overlay is up, no layer takes input.
    property bool blocked
    property var popups: []
    readonly property Item top: popups.length > 0 ? popups[popups.length - 1] : null

    function raise(popup: Item) {
        popup.z = top ? top.z + 1 : 1;
        popups = popups.concat([popup]);
    }

    function drop(popup: Item) {
        popups = popups.filter(other => other !== popup);
    }
}
