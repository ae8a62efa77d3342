#pragma once

#include "fight/rules/Skills.h"
#include "fight/rules/Spoils.h"

#include <deque>
#include <variant>

namespace kinetra {

enum class DungeonRunState {
    NotSetUp,
    AwaitingStart,
    ExerciseTurn,
    /// An exchange or a skill is being played out. The player may already do the next set.
    Exchange,
    BossCapture,
    Finished,
    Failed,
};

/// One run through a dungeon, without a screen and without waits. Every action is ignored in a state that
/// does not allow it.
///
/// Sets that end and skills that are used join a queue, and are played out one at a time. So neither can
/// disturb an exchange that is running, and what is still queued when an enemy falls goes to the next one.
class DungeonRun {
public:
    using Play = std::variant<Exchange, SkillUse>;

    DungeonRun(LevelData& record, const Catalogue& catalogue, Random& random);
    Q_DISABLE_COPY_MOVE(DungeonRun)

    /// Rolls the corruption, draws the enemies and prepares the first.
    void setUp(const Dungeon& dungeon);
    void StartDungeon();

    /// `Choice` counts from 1.
    void SelectMove(int Choice);
    void AddCount() { m_set.AddCount(); }
    /// Lets time pass for the set. Its clock stands still while there is no enemy to strike.
    void advance(std::chrono::milliseconds elapsed);
    bool UseSkill(int id);
    bool UseItem(int id);

    /// Begins what is next in the queue, if anything is and the last play has ended.
    std::optional<Play> beginPlay();
    std::optional<MaterialDrop> dropMaterial();
    /// Moves on to whatever the play has brought about: the next set, the next enemy, the capture or defeat.
    void endPlay();

    /// One attempt, which uses up one of `Attempts`.
    bool attemptCapture();
    /// Pays out, once there is nothing left to capture.
    void Finish();
    /// For a player who can't stay: if the last enemy is down, makes the attempts that are left and pays out.
    void concludeIfWon();
    void GiveUp();
    /// Takes a failed run up again, with the same enemy and the same spoils.
    void ContinueDungeon();

    DungeonRunState state() const { return m_state; }
    bool isFighting() const;
    /// Neither won nor lost.
    bool isUndecided() const { return isFighting() || m_state == DungeonRunState::AwaitingStart; }
    bool isDungeonCorrupt() const { return m_corruption > 1; }
    float CorruptionValue() const { return m_corruption; }
    const Dungeon& dungeon() const { return *m_dungeon; }
    const EnemyList& enemies() const { return m_enemies; }
    int currentEnemy() const { return m_currentEnemy; }
    const Encounter& encounter() const { return m_encounter; }
    const ExerciseSet& set() const { return m_set; }
    const SkillEffects& effects() const { return m_effects; }
    /// The sets and skills that wait for their turn.
    int queued() const { return static_cast<int>(m_queue.size()); }
    const std::vector<const PlayerSkill*>& skillsLeft() const { return m_skillsLeft; }
    const Spoils& spoils() const { return m_spoils; }
    const Payout& payout() const { return m_payout; }
    float ChanceOfSuccess() const;
    int Attempts() const { return m_attempts; }
    const QString& ReasonForLosing() const { return m_reasonForLosing; }

private:
    void settle();
    void BeatEnemy();
    void FailDungeon(const QString& reason);

    LevelData& m_record;
    const Catalogue& m_catalogue;
    Random& m_random;

    DungeonRunState m_state = DungeonRunState::NotSetUp;
    const Dungeon* m_dungeon = nullptr;
    float m_corruption = 1;
    EnemyList m_enemies;
    int m_currentEnemy = 0;
    Encounter m_encounter;
    ExerciseSet m_set;
    SkillEffects m_effects;
    std::deque<std::variant<EndedSet, const PlayerSkill*>> m_queue;
    std::vector<const PlayerSkill*> m_skillsLeft;
    Spoils m_spoils;
    Payout m_payout;
    int m_attempts = 0;
    QString m_reasonForLosing;
};

} // namespace kinetra
