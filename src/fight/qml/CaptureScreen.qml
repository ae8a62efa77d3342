import QtQuick
import QtQuick.Layouts
import Kinetra.Fight
import Kinetra.Ui

// The beaten boss in a summoning circle, and the attempt to bind it.
Popup {
    id: capture

    required property RunOutcome outcome
    required property EnemyPanel enemy
    readonly property bool judged: outcome.SuccessPopUp || outcome.FailedPopUp
    readonly property color light: outcome.Summoned ? Theme.done : outcome.FailedPopUp ? Theme.health : Theme.arcane

    open: outcome.AttemptSummon
    delay: 100
    dismissable: false
    dimming: 1
    onJudgedChanged: {
        if (judged) {
            sparks.play();
            boss.lunge();
        }
    }

    Heading {
        y: 56
        width: parent.width
        text: capture.enemy.EnemyName
        size: 28
        horizontalAlignment: Text.AlignHCenter
    }
    Item {
        x: parent.width / 2
        y: 300

        Glow {
            anchors.centerIn: parent
            size: 520
            color: capture.light
            opacity: capture.outcome.binding ? 0.6 : 0.3
        }
        SummoningCircle {
            anchors.centerIn: parent
            color: capture.light
            speed: 14
            scale: capture.outcome.binding ? 0.74 : 1

            Behavior on scale {
                NumberAnimation { duration: 700; easing.type: Easing.InOutCubic }
            }
        }
        EnemyFigure {
            id: boss
            anchors.centerIn: parent
            size: 220
            figure: capture.enemy.figure
            color: capture.outcome.Summoned ? capture.enemy.colour : Theme.arcane

            Timer {
                running: capture.outcome.binding
                interval: 600
                repeat: true
                triggeredOnStart: true
                onTriggered: boss.flinch()
            }
        }
        Sparks {
            id: sparks
            color: capture.light
            reach: 240
            duration: 1300
        }
    }

    Message {
        shown: capture.outcome.SummonPopUp

        Paragraph {
            text: "Its spirit lingers. Bind it, and it will fight for you as a summon."
        }
        Heading {
            Layout.fillWidth: true
            text: capture.outcome.SummonChance
            size: 44
            color: Theme.arcane
            horizontalAlignment: Text.AlignHCenter
        }
        Paragraph {
            text: `Chance of success · Attempts left: ${capture.outcome.Attempts}`
            size: 14
        }
        ActionButton {
            objectName: "SummonClicked"
            primary: true
            text: "SUMMON"
            onClicked: capture.outcome.SummonClicked()
        }
    }
    Verdict {
        shown: capture.outcome.SuccessPopUp
        accent: Theme.done
        title: "Captured!"
        text: `${capture.enemy.EnemyName} joins your summons.`
    }
    Verdict {
        shown: capture.outcome.FailedPopUp
        accent: Theme.health
        title: "It Broke Free"
        text: "Intelligence and levels raise your chance."
    }

    component Message: Panel {
        id: message

        property bool shown

        x: 20
        y: 540
        width: Theme.width - 40
        padding: 20
        accent: Theme.arcane
        enabled: shown
        visible: unfolding.yScale > 0
        transform: Scale {
            id: unfolding
            origin.y: message.height / 2
            yScale: message.shown ? 1 : 0

            Behavior on yScale {
                NumberAnimation { duration: 400; easing.type: Easing.InOutCubic }
            }
        }
    }
    component Verdict: Message {
        id: verdict

        property alias title: headline.text
        property alias text: words.text

        Heading {
            id: headline
            Layout.fillWidth: true
            size: 34
            color: verdict.accent
            horizontalAlignment: Text.AlignHCenter
        }
        Paragraph {
            id: words
        }
    }
}
