import QtQuick
import QtQuick.Layouts

// Shares its width equally among its children.
RowLayout {
    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.gap

    onChildrenChanged: {
        for (const child of children) {
            child.Layout.fillWidth = true;
            child.Layout.preferredWidth = 1;
        }
    }
}
