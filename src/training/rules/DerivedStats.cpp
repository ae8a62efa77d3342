/*
 * Turns the record's attributes, level, bonuses and title into fight numbers. baseStats does the
 * arithmetic; fightStats and shownStats both put the title's effect on top and differ only in how
 * they round the dodge chance. Nothing is stored, so each call reflects the record as it stands.
 */
#include "training/rules/DerivedStats.h"

#include "core/Numbers.h"
#include "record/TitleEffect.h"

namespace kinetra {
namespace {

int scaled(float factor, int value)
{
    return truncated(factor * asFloat(value));
}

float staminaTitleFactor(const LevelData& record)
{
    if (titleEffect(record) != TitleEffect::Stamina)
        return 1;
    // An older save holds 1.25 or 1.5 for the titles that are now 0.75 and 0.5.
    return std::min(record.titleMultiplyer, 2 - record.titleMultiplyer);
}

DerivedStats withTitle(DerivedStats stats, const LevelData& record)
{
    if (titleEffect(record) == TitleEffect::Damage)
        stats.damage = scaled(record.titleMultiplyer, stats.damage);
    else if (titleEffect(record) == TitleEffect::Speed)
        stats.speed = scaled(record.titleMultiplyer, stats.speed);
    else if (titleEffect(record) == TitleEffect::Dodge)
        stats.dodge *= record.titleMultiplyer;
    return stats;
}

} // namespace

DerivedStats baseStats(const LevelData& record)
{
    const float agility = asFloat(product(record.Agility, record.Level));
    const float strength = asFloat(product(record.Strength, record.Level));
    // Agility 10 and Sense 7 give 17 / 2 + 5 = 13. The sum is taken in 64 bits so that it cannot
    // overflow.
    const int alertness = saturated((std::int64_t{record.Agility} + record.Sense) / 2 + 5);
    const float staminaSaved = percent(1 - record.StaminaReduction * staminaTitleFactor(record));
    return {
        .speed = truncated(record.SpeedBonus * agility * (record.SpeedEquipmentBonus + 1)),
        .damage = truncated(record.StrengthBonus * ((record.StrengthEquipmentBonuss + 1) * strength)),
        .defence = truncated(percent(record.DefenceEquipmentBonus)),
        .dodge =
            percent(record.DodgeChanceEquipmentBonus + record.DodgeChanceBonus + asFloat(record.Sense) / 100),
        .staminaReduction = truncated(asFloat(product(record.Stamina, 2)) + staminaSaved),
        .critical = truncated(percent(record.CriticalHitEquipmentBonus) + asFloat(alertness)),
    };
}

DerivedStats fightStats(const LevelData& record)
{
    DerivedStats stats = baseStats(record);
    // The dodge chance is cut before and after the title: 15.8 with a factor of 1.5 becomes 15,
    // 22.5 and then 22, where the panel has 23.7.
    stats.dodge = asFloat(truncated(stats.dodge));
    stats = withTitle(stats, record);
    stats.dodge = asFloat(truncated(stats.dodge));
    return stats;
}

DerivedStats shownStats(const LevelData& record)
{
    return withTitle(baseStats(record), record);
}

int setCost(const LevelData& record, int RequiredStamina)
{
    // Each point of Stamina covers two units of the demand. A demand of 50 with Stamina 10 leaves
    // 30, which a title factor of 0.75 and a StaminaReduction of 1 turn into 22.
    const int excess = std::max(saturated(RequiredStamina - std::int64_t{record.Stamina} * 2), 0);
    return std::max(truncated(asFloat(excess) * record.StaminaReduction * staminaTitleFactor(record)), 0);
}

} // namespace kinetra
