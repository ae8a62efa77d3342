import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

T.TextField {
    id: field

    property bool secret
    // Enter presses `submit`, unless the form's `next` field is still empty.
    property T.TextField next
    property Pressable submit
    // A form opens on its first field.
    readonly property bool leads: true

    Layout.fillWidth: true
    implicitWidth: 120
    implicitHeight: 52
    leftPadding: 14
    rightPadding: 14
    verticalAlignment: TextInput.AlignVCenter
    color: Theme.text
    selectionColor: Theme.action
    selectedTextColor: Theme.ink
    font.family: Theme.textFont
    font.pixelSize: 17
    echoMode: secret ? TextInput.Password : TextInput.Normal
    Accessible.name: placeholderText
    activeFocusOnTab: true

    onAccepted: {
        if (next && next.length === 0)
            next.forceActiveFocus();
        else if (submit && submit.available)
            submit.press();
    }

    background: Rectangle {
        radius: 12
        color: Theme.well
        border.color: field.activeFocus ? Theme.action : Theme.line
    }

    Label {
        anchors { fill: parent; leftMargin: field.leftPadding; rightMargin: field.rightPadding }
        visible: field.length === 0
        text: field.placeholderText
        font: field.font
        color: Qt.darker(Theme.muted, 1.2)
        horizontalAlignment: field.horizontalAlignment
    }
}
