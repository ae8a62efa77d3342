#pragma once

#include "catalogue/PlayerSkill.h"
#include "fight/rules/Exchange.h"

namespace kinetra {

enum class AttackType { Attack, Heal, DoubleAttack, Dodge, DamageBuff, DefenceBuff, CriticalHit };

struct SkillUse {
    const PlayerSkill* skill;
    AttackType type;
    /// The damage of an attack or the health that a heal gives; 0 for the other kinds.
    int SkillDamage = 0;
};

/// Takes the skill's stamina, whether or not the hero has it. An attack or a heal acts at once; the other
/// kinds are noted in `effects`.
SkillUse applySkill(const PlayerSkill& skill, Encounter& encounter, SkillEffects& effects, LevelData& record);

/// How the fight tells of the skill.
QString skillMessage(const SkillUse& use, const QString& enemy);

} // namespace kinetra
