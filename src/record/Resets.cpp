/*
 * Puts a record back to, or towards, its starting values. The failure penalty builds on the hero
 * reset that rebirth shares, then also clears bonuses, title effect, race and counters. These
 * functions change only the record they are given; saving it is left to the caller.
 */
#include "record/Resets.h"

#include "core/Numbers.h"
#include "record/TitleEffect.h"

namespace kinetra {
namespace {

/// These titles hold a share to add or take off, where the others hold a factor.
bool titleHoldsShare(TitleEffect effect)
{
    return effect == TitleEffect::ShopDiscount || effect == TitleEffect::SellingBonus ||
           effect == TitleEffect::Spoils;
}

/// A title that loses its effect by this is taken off. It stays owned, and can be borne again.
void emptyTitle(LevelData& record)
{
    // The effect is read from titleType, so this must come before the type is cleared. A share is
    // neutral at 0, a factor at 1.
    const float neutral = titleHoldsShare(titleEffect(record)) ? 0 : 1;
    if (record.titleMultiplyer != neutral && !record.titleType.isEmpty()) {
        record.Title = "None";
        record.titleType.clear();
    }
    record.titleMultiplyer = neutral;
}

} // namespace

bool hasProgress(LevelData record)
{
    // The parameter is a copy, so blanking the account fields here leaves the caller's record
    // alone.
    record.LoggedIn = false;
    record.Username.clear();
    record.playerID.clear();
    return record != LevelData();
}

void resetMaxMana(LevelData& record)
{
    // Level 10 gives 10 * 150 + 500 = 2000. The 64-bit sum cannot overflow before it is narrowed.
    record.maxMana = saturated(std::int64_t{record.Level} * 150 + 500);
}

void refillPools(LevelData& record)
{
    record.currentHealth = record.maxHealth;
    record.currentMana = record.maxMana;
}

void dropExperience(LevelData& record)
{
    record.PlayerXP = 0;
}

void resetHero(LevelData& record)
{
    record.Level = 1;
    record.LevelXP = 500;
    record.PlayerXP = 0;
    record.maxHealth = record.currentHealth = 500;
    record.maxMana = record.currentMana = 400;
    record.Strength = record.Agility = record.Sense = record.Stamina = record.Intelligence = 1;
    record.Points = 1;
    record.SkillPoints = 1;
    record.SkillLevels = {};
    record.SpecialAttackIds.clear();
}

void applyFailurePenalty(LevelData& record, QDate today)
{
    resetHero(record);
    record.SpeedBonus = record.StrengthBonus = record.StaminaReduction = 1;
    record.SummonChanceBonus = record.IntelligenceBonus = record.DodgeChanceBonus = 0;
    emptyTitle(record);

    record.Rebirths = 0;
    record.RebirthXpBonus = 0;
    record.PlayerRace = "None";

    record.totalEnemiesKilled = 0;
    record.Streak = 0;
    record.pushCount = record.absCount = record.legsCount = record.cardioCount = 0;
    // Integer division rounds down: 5 becomes 2.
    record.Money /= 2;
    record.Gems /= 2;

    record.DailyTaskCompleted = record.missed1Day = record.FailedTasks = false;
    // Days count from 0 here, so 1 January is stored as 0.
    record.DTDay = today.dayOfYear() - 1;
}

} // namespace kinetra
