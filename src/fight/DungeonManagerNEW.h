#pragma once

#include "fight/EnemyPanel.h"
#include "fight/FightKit.h"
#include "fight/Narrator.h"
#include "fight/RunOutcome.h"

namespace kinetra {

/// The fight screen. It owns the run and takes the player's sets; its children show the rest.
class DungeonManagerNEW : public Controller {
    KINETRA_COMPONENT
    DungeonRun m_run;

    KINETRA_CHILD(kinetra::Narrator, narrator)
    KINETRA_CHILD(kinetra::EnemyPanel, enemy)
    KINETRA_CHILD(kinetra::FightKit, kit)
    KINETRA_CHILD(kinetra::RunOutcome, outcome)

    /// False when the record names no dungeon that exists.
    KINETRA_SHOWN(bool, hasRun)
    KINETRA_SHOWN(QString, dungeonName)
    KINETRA_SHOWN(QString, DungeonBackground)
    KINETRA_SHOWN(bool, isDungeonCorrupt)
    /// The line that is being announced; empty between lines.
    KINETRA_SHOWN(QString, CorruptDungeonAnnouncement)
    KINETRA_SHOWN(bool, awaitingStart)
    KINETRA_SHOWN(bool, gameStart)
    KINETRA_SHOWN(bool, GiveUpPopUp)

    KINETRA_ROWS(choices)
    KINETRA_SHOWN(QString, DamageText)
    /// From 1; 0 while no exercise is chosen.
    KINETRA_SHOWN(int, ChosenChoice)
    KINETRA_SHOWN(QString, TimeRemaining)
    /// The share of the set's time that is left.
    KINETRA_SHOWN(double, timeLeft)
    KINETRA_SHOWN(QString, requirementsCount)
    /// The sets and skills that wait for the messages to end.
    KINETRA_SHOWN(int, queued)
    /// The names of the skill effects that wait for the next exchange.
    KINETRA_SHOWN(QStringList, readied)

public:
    DungeonManagerNEW(const Shell& shell, const Catalogue& catalogue, const DungeonRunTable& dungeons);

    Q_INVOKABLE void StartDungeon() { m_run.StartDungeon(); }
    Q_INVOKABLE void SelectMove(int Choice) { m_run.SelectMove(Choice); }
    Q_INVOKABLE void AddCount() { m_run.AddCount(); }

    Q_INVOKABLE void OpenGiveUp();
    Q_INVOKABLE void CloseGiveUp() { GiveUpPopUp = false; }
    Q_INVOKABLE void GiveUp();
    /// For whoever has restored the health and stamina of a defeated hero.
    void ContinueDungeon() { m_run.ContinueDungeon(); }

protected:
    void start() override;
    void frame() override;
    void closing() override { m_run.concludeIfWon(); }
    void stop() override;

private:
    void showChoices();
    void showSet();
    Routine CorruptDungeonSetUp();

    const DungeonRunTable& m_dungeons;
    GameTime m_lastFrame{0};
};

} // namespace kinetra
