#pragma once

#include "fight/rules/Encounter.h"
#include "fight/rules/ExerciseSet.h"

namespace kinetra {

/// What the skills used so far will do to the next exchange.
struct SkillEffects {
    bool DoubleAttack = false;
    bool sureDodge = false;
    bool sureCriticalHit = false;
    /// The factor on the hero's strike.
    std::optional<float> DamageBuff;
    /// The factor on the enemy's strike. It alone outlasts an exchange, until a strike lands.
    std::optional<float> DefenceBuff;
};

struct Strike {
    enum class Side { Hero, Enemy };
    enum class Kind { Plain, Buffed, Critical, Dodged };

    Side by;
    Kind kind;
    /// The health lost is this without its fraction.
    float damage = 0;
    /// Whether it is the first of its exchange.
    bool opening = false;
};

/// The two strikes that follow a set. All dice are rolled when it is made; each strike takes effect when it
/// is asked for, so that a potion drunk between them counts.
class Exchange {
public:
    /// Uses up the skills' effects.
    Exchange(const EndedSet& set, Encounter& encounter, SkillEffects& effects, LevelData& record,
             Random& random);

    /// False after a set that ran out of time.
    bool hasHeroStrike() const { return m_damage > 0; }

    /// None when that side does not strike.
    std::optional<Strike> firstStrike();
    std::optional<Strike> secondStrike();

private:
    bool isHeroFirst() const;
    std::optional<Strike> heroStrike();
    std::optional<Strike> enemyStrike();

    Encounter& m_encounter;
    LevelData& m_record;
    std::optional<float>& m_defenceBuff;
    std::optional<float> m_damageBuff;
    float m_damage;
    bool m_doubleAttack;
    bool m_critical;
    bool m_heroDodges;
    bool m_enemyDodges;
};

/// How the fight tells of the strike.
QString strikeMessage(const Strike& strike, const QString& hero, const QString& enemy);

} // namespace kinetra
