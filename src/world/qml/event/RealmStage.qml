import QtQuick
import Kinetra.Fight
import Kinetra.Ui
import Kinetra.World

// The enemy in its realm, and the numbers of the blows.
Item {
    id: scenery

    required property EventHandler realm
    readonly property EventStage stage: realm.stage
    readonly property bool heroStrikes: realm.heroStrikes
    readonly property bool enemyStrikes: realm.enemyStrikes

    width: Theme.width

    onHeroStrikesChanged: if (heroStrikes) figure.flinch()
    onEnemyStrikesChanged: if (enemyStrikes) figure.lunge()

    Backdrop {
        anchors.fill: parent
        name: scenery.realm.backdrop
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.ground, 0.9) }
            GradientStop { position: 0.28; color: "transparent" }
            GradientStop { position: 0.8; color: "transparent" }
            GradientStop { position: 1; color: Theme.ground }
        }
    }
    EnemyFigure {
        id: figure
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 44 }
        size: 224
        visible: scenery.realm.EventLive
        figure: scenery.stage.figure
        color: scenery.stage.colour || Theme.steel
        widthShare: scenery.stage.figureWidth
        heightShare: scenery.stage.figureHeight
    }
    Sparks {
        id: remains
        x: scenery.width / 2
        y: figure.y + figure.height - figure.stature / 2
        color: figure.color
        reach: 200
    }
    OnCue {
        cue: scenery.stage.enemyKilled
        onFired: {
            remains.play();
            figure.appear();
        }
    }
    Item {
        x: scenery.width / 2
        y: 270
        scale: scenery.heroStrikes ? 1 : scenery.enemyStrikes ? 1.5 : 0
        visible: scale > 0

        Behavior on scale {
            NumberAnimation { duration: 400; easing.type: Easing.InOutCubic }
        }

        Glow {
            anchors.centerIn: parent
            width: scenery.heroStrikes ? 420 : 180
            height: 170
            color: "black"
            opacity: 0.9
        }
        Column {
            anchors.centerIn: parent
            width: 368

            Heading {
                width: parent.width
                text: scenery.realm.DamageDoneText
                size: 42
                horizontalAlignment: Text.AlignHCenter
                color: scenery.heroStrikes ? Theme.text : Theme.health
                style: Text.Outline
                styleColor: Theme.well
            }
            Heading {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: scenery.heroStrikes
                text: scenery.realm.DamageBonusText
                size: 22
                color: Theme.action
                style: Text.Outline
                styleColor: Theme.well
            }
        }
    }
}
