import QtQuick

// A switch with its name. Read `checked` when it is `toggled`.
RowButton {
    id: toggle

    checkable: true
    Accessible.role: Accessible.CheckBox

    Rectangle {
        implicitWidth: 50
        implicitHeight: 28
        radius: 14
        color: toggle.checked ? Theme.done : Theme.well
        border.color: toggle.checked ? Theme.done : Theme.line

        Rectangle {
            x: toggle.checked ? 25 : 3
            y: 3
            width: 22
            height: 22
            radius: 11
            color: toggle.checked ? Theme.ground : Theme.muted

            Behavior on x {
                NumberAnimation { duration: 120 }
            }
        }
    }
}
