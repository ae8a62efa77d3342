pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kinetra.Ui
import Kinetra.World

// The party's three slots. While a summon waits for one, the open ones are buttons.
Row {
    id: party

    required property SummonsHandler summons
    property bool choosing

    Layout.alignment: Qt.AlignHCenter
    spacing: 6

    Repeater {
        model: party.summons.EquippedSummons

        Pressable {
            id: slot

            required property int index
            required property string summonName
            required property string summonIcon
            required property string summonRank
            required property bool locked
            required property int intelligence

            objectName: party.choosing ? ["placeInFirst", "placeInSecond", "placeInThird"][index] : ""
            width: 102
            height: 118
            available: party.choosing && !locked
            text: locked ? `Intelligence ${intelligence}` : summonName || "Empty"
            onClicked: {
                switch (index) {
                case 0: party.summons.placeInFirst(); break;
                case 1: party.summons.placeInSecond(); break;
                case 2: party.summons.placeInThird(); break;
                }
            }

            background: ButtonFace {
                visible: slot.available
                down: slot.down
                accent: Theme.action
            }

            RankFrame {
                id: frame
                anchors.horizontalCenter: parent.horizontalCenter
                y: 8
                size: 72
                picture: slot.summonIcon
                rank: slot.summonRank

                Picture {
                    anchors.centerIn: parent
                    visible: slot.locked
                    name: "padlock"
                    color: Theme.muted
                }
            }
            Paragraph {
                anchors { top: frame.bottom; bottom: parent.bottom; left: parent.left; right: parent.right; margins: 2 }
                text: slot.text
                size: 13
                lineHeight: 1
                color: slot.summonName === "" ? Theme.muted : Theme.text
            }
        }
    }
}
