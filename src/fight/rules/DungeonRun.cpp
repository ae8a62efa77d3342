#include "fight/rules/DungeonRun.h"

#include "core/Log.h"
#include "core/Numbers.h"
#include "fight/rules/Bag.h"
#include "training/rules/Experience.h"

namespace kinetra {

using State = DungeonRunState;

DungeonRun::DungeonRun(LevelData& record, const Catalogue& catalogue, Random& random)
    : m_record(record), m_catalogue(catalogue), m_random(random)
{
}

void DungeonRun::setUp(const Dungeon& dungeon)
{
    m_dungeon = &dungeon;
    m_record.WatchedAdToContinue = false;
    m_attempts = std::max(m_record.SummonAttempts, 1);
    for (const PlayerSkill& skill : m_catalogue.skills) {
        if (m_record.SpecialAttackIds.contains(skill.id))
            m_skillsLeft.push_back(&skill);
    }
    if (m_random.between(1, 8) == 1) {
        m_corruption = static_cast<float>(1.2 + 0.6 * double{m_random.unit()});
        log::debug("Corruption Value is " + formatted(m_corruption));
    }
    m_enemies = drawEnemies(dungeon, m_catalogue, m_random);
    m_encounter = PrepareEnemyAndPlayer(*m_enemies.front(), m_corruption, m_record);
    m_state = State::AwaitingStart;
}

void DungeonRun::StartDungeon()
{
    if (m_state == State::AwaitingStart)
        settle();
}

void DungeonRun::SelectMove(int Choice)
{
    if (!isFighting() || Choice < 1 || Choice > choiceCount)
        return;
    const ExerciseChoice& exercise = m_dungeon->choices[Choice - 1];
    m_set.choose(Choice, exercise.name, requiredCount(exercise, m_record.Rank), m_encounter.setDamage);
}

void DungeonRun::advance(std::chrono::milliseconds elapsed)
{
    if (!isFighting())
        return;
    if (const auto ended = m_set.advance(m_encounter.isEnemyDown() ? elapsed.zero() : elapsed))
        m_queue.emplace_back(*ended);
}

bool DungeonRun::UseSkill(int id)
{
    const PlayerSkill* skill = m_catalogue.skills.find(id);
    if (!isFighting() || std::erase(m_skillsLeft, skill) == 0)
        return false;
    m_queue.emplace_back(skill);
    return true;
}

bool DungeonRun::UseItem(int id)
{
    const ShopItem* item = m_catalogue.consumableDatabase.GetItemReference(id);
    return item && isUndecided() && consume(*item, m_encounter, m_set, m_record);
}

std::optional<DungeonRun::Play> DungeonRun::beginPlay()
{
    if (m_state != State::ExerciseTurn || m_queue.empty())
        return {};
    const auto next = m_queue.front();
    m_queue.pop_front();
    m_state = State::Exchange;

    if (const auto* skill = std::get_if<const PlayerSkill*>(&next))
        return applySkill(**skill, m_encounter, m_effects, m_record);

    const auto& set = std::get<EndedSet>(next);
    if (set.completed)
        addTo(m_record.currentMana, -setCost(m_record, m_dungeon->RequiredStamina));
    if (m_record.currentMana < 1) {
        settle();
        return {};
    }
    return Exchange(set, m_encounter, m_effects, m_record, m_random);
}

std::optional<MaterialDrop> DungeonRun::dropMaterial()
{
    return kinetra::dropMaterial(m_encounter, m_record, m_random);
}

void DungeonRun::endPlay()
{
    if (m_state == State::Exchange)
        settle();
}

bool DungeonRun::attemptCapture()
{
    if (m_state != State::BossCapture || m_attempts == 0)
        return false;
    const bool Summoned = tryCapture(*m_encounter.enemy, ChanceOfSuccess(), m_record, m_random);
    m_attempts = Summoned ? 0 : m_attempts - 1;
    return Summoned;
}

void DungeonRun::Finish()
{
    if (m_state != State::BossCapture || m_attempts > 0)
        return;
    m_payout = payOut(m_spoils, m_record);
    grantExperience(m_record, truncated(m_payout.experience));
    m_state = State::Finished;
}

void DungeonRun::concludeIfWon()
{
    if (isFighting() && m_encounter.isEnemyDown())
        BeatEnemy();
    while (m_state == State::BossCapture && m_attempts > 0)
        attemptCapture();
    Finish();
}

void DungeonRun::GiveUp()
{
    if (isUndecided())
        FailDungeon("Player Gave Up");
}

void DungeonRun::ContinueDungeon()
{
    if (m_state == State::Failed)
        settle();
}

bool DungeonRun::isFighting() const
{
    return m_state == State::ExerciseTurn || m_state == State::Exchange;
}

float DungeonRun::ChanceOfSuccess() const
{
    return captureChance(m_record, asFloat(m_dungeon->EnemyDifficultyLevel) * m_corruption);
}

void DungeonRun::settle()
{
    if (m_encounter.isEnemyDown())
        BeatEnemy();
    else if (m_record.currentHealth < 1)
        FailDungeon("Player Ran Out Of Health");
    else if (m_record.currentMana < 1)
        FailDungeon("Player Ran Out Of Stamina");
    else
        m_state = State::ExerciseTurn;
}

void DungeonRun::BeatEnemy()
{
    const Enemy& beaten = *m_encounter.enemy;
    const bool isLast = m_currentEnemy + 1 == std::ssize(m_enemies);
    m_record.totalEnemiesKilled += 1;
    m_spoils.collect(beaten, isLast, *m_dungeon, m_catalogue, m_random);
    if (!isLast) {
        m_encounter = PrepareEnemyAndPlayer(*m_enemies[++m_currentEnemy], m_corruption, m_record);
        // A set that is under way loses what the bag added against the last enemy.
        m_set.Damage = m_encounter.setDamage;
        m_state = State::AwaitingStart;
        return;
    }

    // The last enemy's experience is granted now, and once more with the spoils.
    grantExperience(m_record, beaten.EnemyXP);
    countVictory(m_record);
    m_state = State::BossCapture;
    if (m_record.SummonIDs.contains(beaten.EnemyID)) {
        m_attempts = 0;
        Finish();
    }
}

void DungeonRun::FailDungeon(const QString& reason)
{
    m_reasonForLosing = reason;
    m_record.currentHealth = std::max(m_record.currentHealth, 1);
    m_record.currentMana = std::max(m_record.currentMana, 1);
    m_state = State::Failed;
}

} // namespace kinetra
