pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Ui

// One node and the branch that leads up to it. Give it the size of the whole tree, whose root is at the bottom.
Item {
    id: skill

    required property int nodeId
    required property string titleText
    required property string picture
    required property bool revealed
    required property bool bought
    required property bool maxed
    required property bool affordable
    // A column and a tier.
    required property point place
    required property point parentPlace
    property bool selected

    readonly property color tint: maxed ? "#ffeb04" : affordable ? "#00ff00" : "#ffffff"
    readonly property real columnPitch: (width - node.width) / 4
    readonly property real tierPitch: (height - node.height) / 5
    // The branch rises from the top of the parent to the fork, and from there to the bottom of this node.
    readonly property point foot: Qt.point(parentPlace.x * columnPitch + node.width / 2,
                                           (5 - parentPlace.y) * tierPitch)
    readonly property point tip: Qt.point(node.x + node.width / 2, node.y + node.height)
    readonly property real fork: tip.y + (tierPitch - node.height) / 2

    signal chosen

    // Where branches share a stretch, the one that is bought shows.
    z: bought ? 1 : 0
    opacity: revealed ? 1 : 0
    visible: opacity > 0

    Behavior on opacity {
        NumberAnimation { duration: 300 }
    }

    Branch {
        from: Qt.point(skill.foot.x, skill.fork)
        to: Qt.point(skill.foot.x, skill.foot.y - 2)
    }
    Branch {
        from: Qt.point(Math.min(skill.foot.x, skill.tip.x), skill.fork)
        to: Qt.point(Math.max(skill.foot.x, skill.tip.x), skill.fork)
    }
    Branch {
        from: skill.tip
        to: Qt.point(skill.tip.x, skill.fork)
    }
    Pressable {
        id: node

        objectName: `Select(${skill.nodeId})`
        x: skill.place.x * skill.columnPitch
        y: (5 - skill.place.y) * skill.tierPitch
        width: 70
        height: 80
        text: skill.titleText
        onClicked: skill.chosen()

        background: Rectangle {
            radius: Theme.radius
            color: Theme.mix(Theme.card, skill.tint, skill.selected ? 0.22 : 0.05)
            border.width: skill.selected ? 3 : 1
            border.color: Theme.mix(Theme.line, skill.tint, skill.selected ? 1 : 0.55)
        }

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 5
            name: skill.picture
            size: 32
            color: skill.tint
        }
        Heading {
            anchors { fill: parent; margins: 1; topMargin: 37; bottomMargin: 3 }
            text: skill.titleText
            size: 11
            lineHeight: 0.95
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
    }

    component Branch: Rectangle {
        property point from
        property point to

        x: from.x - 2
        y: from.y - 2
        width: to.x - from.x + 4
        height: to.y - from.y + 4
        radius: 2
        visible: skill.place.y > 0
        color: skill.bought ? "#d8c520" : "#56648a"
    }
}
