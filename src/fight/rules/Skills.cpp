#include "fight/rules/Skills.h"

#include "core/Numbers.h"

namespace kinetra {
namespace {

struct SkillRule {
    AttackType type;
    int amount = 0;
    /// An attack may be a multiple of the hero's damage in place of a fixed amount.
    int timesDamage = 0;
    float BuffNum = 1;
};

/// By the skill's id.
constexpr std::array<SkillRule, 12> skillRules{{
    {.type = AttackType::Attack, .timesDamage = 2},     // Mighty Strike
    {.type = AttackType::DoubleAttack},                 // Shadow Step
    {.type = AttackType::Dodge},                        // Sixth Sense
    {.type = AttackType::Dodge},                        // Light Speed
    {.type = AttackType::DamageBuff, .BuffNum = 1.5F},  // Predator
    {.type = AttackType::Dodge},                        // Eternal Darkness
    {.type = AttackType::CriticalHit},                  // Intelligent Fist
    {.type = AttackType::DefenceBuff, .BuffNum = 0.5F}, // Brute Force
    {.type = AttackType::DefenceBuff, .BuffNum = 0.7F}, // Mental Conditioning
    {.type = AttackType::DoubleAttack},                 // Multi-Strike
    {.type = AttackType::Heal, .amount = 800},          // Angels Voices
    {.type = AttackType::Attack, .amount = 3000},       // Loyal Summon
}};

QString endingOf(const SkillUse& use, const QString& enemy)
{
    switch (use.type) {
    case AttackType::Attack: return QString::number(use.SkillDamage) + " to " + enemy + '!';
    case AttackType::Heal: return "Healed " + QString::number(use.SkillDamage);
    case AttackType::DoubleAttack: return "Enemy Wont Get A Chance To Attack!";
    case AttackType::Dodge: return "Confirmed Dodge";
    case AttackType::DamageBuff: return "Damage Increased For One Turn";
    case AttackType::DefenceBuff: return "Defence Increased For One Turn";
    case AttackType::CriticalHit: return "Confirmed Critical Hit!";
    }
    Q_UNREACHABLE();
}

} // namespace

SkillUse applySkill(const PlayerSkill& skill, Encounter& encounter, SkillEffects& effects, LevelData& record)
{
    const SkillRule& rule = skillRules.at(skill.id);
    const int amount = rule.amount + product(encounter.player.damage, rule.timesDamage);
    addTo(record.currentMana, -skill.StaminaRequirement);

    switch (rule.type) {
    case AttackType::Attack: addTo(encounter.EnemyCurrentHealth, -std::int64_t{amount}); break;
    case AttackType::Heal: addTo(record.currentHealth, amount); break;
    case AttackType::DoubleAttack: effects.DoubleAttack = true; break;
    case AttackType::Dodge: effects.sureDodge = true; break;
    case AttackType::DamageBuff: effects.DamageBuff = rule.BuffNum; break;
    case AttackType::DefenceBuff: effects.DefenceBuff = rule.BuffNum; break;
    case AttackType::CriticalHit: effects.sureCriticalHit = true; break;
    }
    return {&skill, rule.type, amount};
}

QString skillMessage(const SkillUse& use, const QString& enemy)
{
    return "Used Skill " + use.skill->SkillName + ", " + endingOf(use, enemy);
}

} // namespace kinetra
