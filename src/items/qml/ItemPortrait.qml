pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kinetra.Ui

// A possession shown large, with its name and what it does.
ColumnLayout {
    id: portrait

    required property var item
    property int size: 112
    property int textSize: 16
    property bool radiant
    readonly property string icon: item.itemIcon ?? ""

    Layout.fillWidth: true
    spacing: 6

    RankFrame {
        id: frame
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: portrait.radiant ? 50 : 4
        picture: portrait.icon
        rank: portrait.item.rank ?? ""
        size: portrait.size

        Radiance {
            z: -1
            anchors.centerIn: parent
            visible: portrait.radiant
            size: portrait.size * 2.6
            color: Theme.mix(frame.rankColor, "white", 0.25)
        }
    }
    Heading {
        Layout.fillWidth: true
        text: portrait.item.itemName ?? ""
        size: portrait.textSize * 1.35
        horizontalAlignment: Text.AlignHCenter
    }
    Paragraph {
        visible: portrait.icon !== ""
        text: `${portrait.item.rank} · ${portrait.item.category}`
        size: portrait.textSize - 2
    }
    Repeater {
        model: portrait.icon === "" ? [] : [portrait.item.firstLine, portrait.item.secondLine]

        Paragraph {
            required property string modelData

            text: modelData
            size: portrait.textSize
            color: modelData === "None" ? Theme.muted : Theme.done
        }
    }
}
