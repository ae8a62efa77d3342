import QtQuick
import Kinetra.Fight
import Kinetra.Ui

// The enemy in its dungeon, and everything that flashes, flies or shakes there.
Item {
    id: stage

    required property DungeonManagerNEW fight
    readonly property Narrator narrator: fight.narrator
    readonly property EnemyPanel enemy: fight.enemy
    readonly property color tint: enemy.colour || Theme.steel
    // Where the enemy stands, and where blows meet it.
    readonly property real floor: height - 56
    readonly property real heart: floor - figure.stature / 2

    function shake(strength: real) {
        shaking.from = strength;
        shaking.restart();
    }

    width: Theme.width
    transform: Translate { id: tremor }

    Backdrop {
        anchors.fill: parent
        name: stage.fight.DungeonBackground
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.ground, 0.85) }
            GradientStop { position: 0.22; color: stage.fight.isDungeonCorrupt ? "#55a01030" : "transparent" }
            GradientStop { position: 0.8; color: stage.fight.isDungeonCorrupt ? "#55a01030" : "transparent" }
            GradientStop { position: 1; color: Theme.ground }
        }
    }
    EnemyFigure {
        id: figure
        anchors.horizontalCenter: parent.horizontalCenter
        y: stage.floor - height
        size: 264
        visible: stage.fight.awaitingStart || stage.fight.gameStart
        figure: stage.enemy.figure
        color: stage.tint
        widthShare: stage.enemy.figureWidth
        heightShare: stage.enemy.figureHeight
        dead: stage.narrator.IsDead

        onDeadChanged: if (dead) remains.play()
    }
    Item {
        x: stage.width / 2
        y: stage.heart

        Sparks {
            id: sparks
            color: stage.narrator.IsCriticalHit ? Theme.action : stage.tint
            reach: stage.narrator.IsCriticalHit ? 220 : 150
        }
        Sparks {
            id: remains
            color: stage.tint
            reach: 200
            duration: 1400
        }
        Flourish {
            id: slash
            anchors.centerIn: parent
            name: "quick-slash"
            color: stage.narrator.IsCriticalHit ? Theme.action : "white"
        }
        Flourish {
            id: skill
            anchors.centerIn: parent
            name: stage.narrator.skillPicture
            color: Theme.arcane
            duration: 1100
        }
        FloatingText {
            id: overEnemy
            anchors.centerIn: parent
            size: stage.narrator.IsCriticalHit ? 64 : 50
        }
    }
    Flourish {
        id: claws
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
        name: "claw-slashes"
        color: Theme.health
        duration: 700
    }
    FloatingText {
        id: overHero
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 54 }
        size: 40
    }
    StageBanner {
        y: stage.floor - height - 8
        shown: stage.fight.CorruptDungeonAnnouncement !== ""
        text: stage.fight.CorruptDungeonAnnouncement
        picture: "tentacles-skull"
        accent: Theme.arcane
    }
    StageBanner {
        y: stage.floor - height - 8
        shown: stage.enemy.BossAlertScreen
        text: stage.enemy.bossTextBox
        picture: "crowned-skull"

        onShownChanged: {
            if (shown) {
                figure.lunge();
                stage.shake(10);
            }
        }
    }

    NumberAnimation { id: shaking; target: tremor; property: "x"; to: 0; duration: 600; easing.type: Easing.OutElastic }

    OnCue {
        cue: stage.enemy.arrived
        onFired: figure.appear()
    }
    OnCue {
        cue: stage.narrator.enemyHit
        onFired: {
            const critical = stage.narrator.IsCriticalHit;
            figure.flinch();
            slash.play();
            sparks.play();
            overEnemy.show(`-${stage.narrator.amount}`, critical ? Theme.action : Theme.text);
            stage.shake(critical ? 16 : 5);
        }
    }
    OnCue {
        cue: stage.narrator.enemyDodged
        onFired: {
            figure.sidestep();
            slash.play();
            overEnemy.show("MISS", Theme.steel);
        }
    }
    OnCue {
        cue: stage.narrator.setMissed
        onFired: overEnemy.show("TIME'S UP", Theme.steel)
    }
    OnCue {
        cue: stage.narrator.PlayerTakeDamage
        onFired: {
            figure.lunge();
            claws.play();
            overHero.show(`-${stage.narrator.amount}`, "#ffe3e8");
            stage.shake(14);
        }
    }
    OnCue {
        cue: stage.narrator.heroDodged
        onFired: {
            figure.lunge();
            overHero.show("DODGED", Theme.stamina);
        }
    }
    OnCue {
        cue: stage.narrator.healed
        onFired: overHero.show(`+${stage.narrator.amount}`, Theme.done)
    }
    OnCue {
        cue: stage.narrator.skillUsed
        onFired: skill.play()
    }
}
