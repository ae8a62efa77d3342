import QtQuick
import QtQuick.Layouts
import Kinetra.Fight
import Kinetra.Ui

// The enemy that comes next, the loot won so far, and the button that starts the fight.
Panel {
    id: card

    required property DungeonManagerNEW fight
    readonly property EnemyPanel enemy: fight.enemy

    accent: enemy.IsBossText ? Theme.health : "transparent"
    spacing: 6

    RowLayout {
        Layout.fillHeight: false

        Heading {
            Layout.fillWidth: true
            text: card.enemy.EnemyName
            size: 22
        }
        Heading {
            text: card.enemy.EnemyRank
            size: 15
            color: Theme.muted
        }
        RankBadge {
            rank: card.enemy.EnemyRank
        }
    }
    Paragraph {
        Layout.fillHeight: true
        text: card.enemy.EnemyDescription
        size: 14
        lineHeight: 1
        horizontalAlignment: Text.AlignLeft
    }
    ButtonRow {
        spacing: 6

        Fact {
            picture: "broadsword"
            text: card.enemy.EnemyDamageDesc
        }
        Fact {
            picture: "hearts"
            tint: Theme.health
            text: card.enemy.EnemyHealthDesc
        }
    }
    Fact {
        picture: "sprint"
        tint: Theme.stamina
        text: card.enemy.EnemySpeedDesc
    }
    SectionTitle {
        Layout.bottomMargin: -3
        visible: loot.count > 0
        text: "YOUR LOOT SO FAR, KEPT IF YOU WIN"
        size: 12
    }
    LootStrip {
        id: loot
        model: card.fight.outcome.loot
        emptyText: "Loot is yours once the last enemy falls."
    }
    ActionButton {
        objectName: "StartDungeon"
        leads: true
        primary: true
        picture: "crossed-swords"
        text: card.enemy.isFirst ? "FIGHT" : "CONTINUE"
        onClicked: card.fight.StartDungeon()
    }

    component Fact: FactRow {
        implicitHeight: 30
        size: 13
    }
}
