/*
 * Drives a dungeon run frame by frame and copies its state into the fields that the view reads.
 * start looks up the chosen dungeon and sets the run up; frame then advances the run and refreshes
 * the set on show. The narrator, enemy, kit and outcome children work on the same m_run by
 * reference, so what one of them does to the run shows in the others. Order counts:
 * m_run.dungeon() is read here only after setUp.
 */
#include "fight/DungeonManagerNEW.h"

#include "core/Numbers.h"
#include "platform/Speaker.h"

namespace kinetra {
namespace {

QStringList namesOf(const SkillEffects& effects)
{
    const std::pair<bool, const char*> named[] = {
        {effects.DoubleAttack, "Free strike"},           {effects.sureDodge, "Sure dodge"},
        {effects.sureCriticalHit, "Sure critical"},      {effects.DamageBuff.has_value(), "Damage up"},
        {effects.DefenceBuff.has_value(), "Defence up"},
    };
    QStringList names;
    for (const auto& [isReady, name] : named) {
        if (isReady)
            names << name;
    }
    return names;
}

QString counterText(const ExerciseSet& set)
{
    // Repetitions made before a move is selected still show: a Count of 3 reads "3 towards your
    // next attack".
    if (set.moveSelected())
        return set.ChosenAttack + " [" + outOf(set.Count, set.RequiredCount) + ']';
    return set.Count > 0 ? QString("%1 towards your next attack").arg(set.Count) : "No attack chosen";
}

} // namespace

// The class has to declare m_run ahead of the children, since members are built in that order and
// the children take a reference to it. dungeons is kept by reference too and must outlive this
// object.
DungeonManagerNEW::DungeonManagerNEW(const Shell& shell, const Catalogue& catalogue,
                                     const DungeonRunTable& dungeons)
    : Controller(shell), m_run(record(), catalogue, random()), narrator(shell, m_run, catalogue),
      enemy(shell, m_run, catalogue), kit(shell, m_run, catalogue), outcome(shell, m_run, catalogue),
      m_dungeons(dungeons)
{
}

void DungeonManagerNEW::OpenGiveUp()
{
    if (!m_run.isUndecided())
        return;
    playSound("player-died");
    GiveUpPopUp = true;
}

void DungeonManagerNEW::GiveUp()
{
    CloseGiveUp();
    // Comes before the run is given up, or the message in progress would play on with its sounds.
    narrator.interrupt();
    m_run.GiveUp();
}

void DungeonManagerNEW::start()
{
    const Dungeon* dungeon = findDungeon(m_dungeons, record().DungeonChosen);
    // An unknown name leaves hasRun false, and stop relies on that to leave the run's dungeon
    // alone.
    if (!dungeon)
        return;

    m_run.setUp(*dungeon);
    hasRun = true;
    dungeonName = dungeon->name;
    DungeonBackground = dungeon->backdrop;
    isDungeonCorrupt = m_run.isDungeonCorrupt();
    showChoices();
    if (record().Sound && !dungeon->music.isEmpty())
        platform().speaker.loop(dungeon->music);
    if (isDungeonCorrupt)
        CorruptDungeonSetUp();
}

void DungeonManagerNEW::frame()
{
    m_run.advance(gameTime() - m_lastFrame);
    m_lastFrame = gameTime();

    awaitingStart = m_run.state() == DungeonRunState::AwaitingStart;
    gameStart = m_run.isFighting();
    // A decided run can no longer be given up, so an open popup closes by itself.
    if (!m_run.isUndecided())
        CloseGiveUp();
    showSet();
}

void DungeonManagerNEW::stop()
{
    // Sound is not asked here, so music that is looping stops even if the setting was switched off
    // since.
    if (hasRun && !m_run.dungeon().music.isEmpty())
        platform().speaker.stop(m_run.dungeon().music);
}

void DungeonManagerNEW::showChoices()
{
    choices.show(m_run.dungeon().choices, [rank = record().Rank](const ExerciseChoice& choice) {
        const QString count = QString::number(requiredCount(choice, rank));
        return Row{{"repsText", choice.seconds > 0 ? count + 's' : count}, {"nameText", choice.name}};
    });
}

void DungeonManagerNEW::showSet()
{
    const ExerciseSet& set = m_run.set();
    // Rounded up, so 4.2 s left shows as 5. The bar takes the same whole seconds and therefore
    // moves in steps.
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(set.remaining).count();
    DamageText = formatted(m_run.encounter().setDamage);
    ChosenChoice = set.selectedMove;
    TimeRemaining = set.moveSelected() ? QString("%1s Remaining").arg(seconds) : "Choose Attack (Scroll)";
    timeLeft = set.moveSelected() ? progress(saturated(seconds), saturated(set.TimeToComplete().count())) : 0;
    requirementsCount = counterText(set);
    queued = m_run.state() == DungeonRunState::ExerciseTurn ? 0 : m_run.queued();
    readied = namesOf(m_run.effects());
}

Routine DungeonManagerNEW::CorruptDungeonSetUp()
{
    // CorruptionValue is a factor: 1.25 gives (1.25 - 1) * 100, so 25% more.
    const QStringList lines{"SOMETHING IS WRONG", "THIS DUNGEON IS CORRUPT",
                            "ENEMIES ARE " + formatted((m_run.CorruptionValue() - 1) * 100) +
                                "% MORE POWERFUL"};
    // Keeps a boss alert back while the three lines play, 2.1 s each and about 6.3 s together.
    // Without the release at the end the alert would wait forever.
    enemy.holdAlert(true);
    for (const QString& line : lines) {
        CorruptDungeonAnnouncement = line;
        co_await wait(1500ms);
        CorruptDungeonAnnouncement = QString();
        co_await wait(600ms);
    }
    enemy.holdAlert(false);
}

} // namespace kinetra
