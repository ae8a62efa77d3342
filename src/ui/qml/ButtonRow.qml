import QtQuick
import QtQuick.Layouts

// Shares its width equally among its children.
RowLayout {
    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.gap

    onChildrenChanged: {
        for (let index = 0; index < children.length; ++index) {
            children[index].Layout.fillWidth = true;
            children[index].Layout.preferredWidth = 1;
        }
    }
}
