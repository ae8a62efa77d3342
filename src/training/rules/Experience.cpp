/*
 * Turns experience into levels and handles the attribute points that those levels bring.
 * grantExperience applies the rebirth bonus itself, so a caller must pass the amount without it.
 */
#include "training/rules/Experience.h"

#include "core/Numbers.h"

namespace kinetra {
namespace {

void LevelUp(LevelData& record)
{
    // The old price is paid before it rises: 1,200 experience at a price of 500 leaves 700 against
    // 1,000, so one level is gained.
    record.PlayerXP -= record.LevelXP;
    addTo(record.LevelXP, 500);
    addTo(record.Level, 1);
    addTo(record.maxHealth, 100);
    addTo(record.maxMana, 50);
    addTo(record.Points, 1);

    if (record.Level % 5 == 0) {
        record.LevelUpReward = true;
        addTo(record.Gems, 10);
        addTo(record.SkillPoints, 1);
    }
}

} // namespace

int withRebirthBonus(const LevelData& record, int amount)
{
    return truncated((1 + record.RebirthXpBonus) * asFloat(amount));
}

void grantExperience(LevelData& record, int amount)
{
    addTo(record.PlayerXP, withRebirthBonus(record, amount));
    // Each level costs more than the last, so even the largest grant ends within 3,000 rounds.
    while (record.PlayerXP >= record.LevelXP)
        LevelUp(record);
}

void spendPoint(LevelData& record, int LevelData::*attribute)
{
    if (record.Points <= 0)
        return;
    --record.Points;
    addTo(record.*attribute, 1);
    addTo(record.PointsSpent, 1);
}

void resetPoints(LevelData& record)
{
    record.Strength = record.Agility = record.Sense = record.Stamina = record.Intelligence = 1;
    record.Points = record.Level;
}

} // namespace kinetra
