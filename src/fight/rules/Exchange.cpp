#include "fight/rules/Exchange.h"

#include "core/Numbers.h"

namespace kinetra {
namespace {

constexpr float criticalFactor = 1.4F;

bool rollBelow(int chance, Random& random)
{
    return random.between(1, 100) < chance;
}

} // namespace

Exchange::Exchange(const EndedSet& set, Encounter& encounter, SkillEffects& effects, LevelData& record,
                   Random& random)
    : m_encounter(encounter), m_record(record), m_defenceBuff(effects.DefenceBuff),
      m_damageBuff(effects.DamageBuff), m_damage(set.Damage), m_doubleAttack(effects.DoubleAttack),
      m_critical((set.completed && rollBelow(encounter.player.critical, random)) || effects.sureCriticalHit),
      m_heroDodges(rollBelow(truncated(encounter.player.dodge), random) || effects.sureDodge),
      m_enemyDodges(rollBelow(encounter.enemyDodgeChance(), random))
{
    effects = {.DefenceBuff = effects.DefenceBuff};
}

std::optional<Strike> Exchange::firstStrike()
{
    return isHeroFirst() ? heroStrike() : enemyStrike();
}

std::optional<Strike> Exchange::secondStrike()
{
    if (isHeroFirst())
        return m_encounter.isEnemyDown() || m_doubleAttack ? std::nullopt : enemyStrike();
    return m_record.currentHealth < 1 || m_record.currentMana < 1 ? std::nullopt : heroStrike();
}

bool Exchange::isHeroFirst() const
{
    return m_encounter.player.speed >= m_encounter.EnemySpeed || m_doubleAttack;
}

std::optional<Strike> Exchange::heroStrike()
{
    if (!hasHeroStrike())
        return {};

    const auto strike = [this](Strike::Kind kind, float damage) {
        addTo(m_encounter.EnemyCurrentHealth, -std::int64_t{truncated(damage)});
        return Strike{Strike::Side::Hero, kind, damage, isHeroFirst()};
    };
    if (m_enemyDodges)
        return strike(Strike::Kind::Dodged, 0);
    if (m_critical)
        return strike(Strike::Kind::Critical, m_damage * criticalFactor);
    if (m_damageBuff)
        return strike(Strike::Kind::Buffed, m_damage * *m_damageBuff);
    return strike(Strike::Kind::Plain, m_damage);
}

std::optional<Strike> Exchange::enemyStrike()
{
    if (m_heroDodges)
        return Strike{Strike::Side::Enemy, Strike::Kind::Dodged, 0, !isHeroFirst()};

    const float factor = std::exchange(m_defenceBuff, std::nullopt).value_or(1.0F);
    const float damage = (1 - m_record.DefenceEquipmentBonus) * factor * asFloat(m_encounter.enemyDamage);
    addTo(m_record.currentHealth, -std::int64_t{truncated(damage)});
    return Strike{Strike::Side::Enemy, Strike::Kind::Plain, damage, !isHeroFirst()};
}

QString strikeMessage(const Strike& strike, const QString& hero, const QString& enemy)
{
    const bool byHero = strike.by == Strike::Side::Hero;
    if (strike.kind == Strike::Kind::Dodged)
        return (byHero ? hero : enemy) + "'s Attack Was Dodged!";
    if (!byHero)
        return enemy + "'s Attack Did " + QString::number(truncated(strike.damage)) + '!';

    const QString lead = strike.kind == Strike::Kind::Critical ? "Critical Hit! \n" : "";
    const QString target = strike.opening || strike.kind == Strike::Kind::Buffed ? " To " + enemy : QString();
    return lead + hero + "'s Attack Did " + formatted(strike.damage) + target + '!';
}

} // namespace kinetra
