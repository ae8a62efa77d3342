#include "training/rules/DerivedStats.h"

#include "core/Numbers.h"

namespace kinetra {
namespace {

int scaled(float factor, int value)
{
    return truncated(factor * asFloat(value));
}

DerivedStats withTitle(DerivedStats stats, const LevelData& record, float staminaFactor)
{
    if (record.titleType == "SpecialDamage")
        stats.damage = scaled(record.titleMultiplyer, stats.damage);
    else if (record.titleType == "SpecialSpeed")
        stats.speed = scaled(record.titleMultiplyer, stats.speed);
    else if (record.titleType == "SpecialSense")
        stats.dodge *= record.titleMultiplyer;
    else if (record.titleType == "SpecialStamina")
        stats.staminaReduction = scaled(staminaFactor, stats.staminaReduction);
    return stats;
}

} // namespace

DerivedStats baseStats(const LevelData& record)
{
    const float agility = asFloat(product(record.Agility, record.Level));
    const float strength = asFloat(product(record.Strength, record.Level));
    const int alertness = saturated((std::int64_t{record.Agility} + record.Sense) / 2 + 5);
    return {
        .speed = truncated(record.SpeedBonus * agility * (record.SpeedEquipmentBonus + 1)),
        .damage = truncated(record.StrengthBonus * ((record.StrengthEquipmentBonuss + 1) * strength)),
        .defence = truncated(record.DefenceEquipmentBonus * 100),
        .dodge = record.DodgeChanceEquipmentBonus * 100 +
                 (record.DodgeChanceBonus + asFloat(record.Sense) / 100) * 100,
        .staminaReduction = scaled(record.StaminaReduction, product(record.Stamina, 2)),
        .critical = truncated(record.CriticalHitEquipmentBonus * 100 + asFloat(alertness)),
    };
}

DerivedStats fightStats(const LevelData& record)
{
    DerivedStats stats = baseStats(record);
    stats.dodge = asFloat(truncated(stats.dodge));
    stats = withTitle(stats, record, record.titleMultiplyer);
    stats.dodge = asFloat(truncated(stats.dodge));
    return stats;
}

DerivedStats shownStats(const LevelData& record)
{
    return withTitle(baseStats(record), record, 2 - record.titleMultiplyer);
}

} // namespace kinetra
