/*
 * Turns a hero's level into rebirths through a table of tiers. The record's `Rebirths` is both the
 * count so far and the index of the next tier in the span, so the table's order is the order of
 * rebirths. `nextTier` makes that lookup for both `canBeReborn` and `beReborn`.
 */
#include "training/rules/Rebirth.h"

#include "core/Numbers.h"
#include "record/Resets.h"

namespace kinetra {

void refreshRebirthBonus(LevelData& record, std::span<const RebirthTier> tiers)
{
    const auto tier = std::ranges::find(tiers, record.PlayerRace, &RebirthTier::race);
    record.RebirthXpBonus = tier == tiers.end() ? 0 : asFloat(tier->percentage) / 100;
}

void clearDefaultDodgeBonus(LevelData& record)
{
    if (record.Rebirths == 0 && record.DodgeChanceBonus == 1)
        record.DodgeChanceBonus = 0;
}

const RebirthTier* nextTier(const LevelData& record, std::span<const RebirthTier> tiers)
{
    return record.Rebirths < std::ssize(tiers) ? &tiers[std::max(record.Rebirths, 0)] : nullptr;
}

bool canBeReborn(const LevelData& record, std::span<const RebirthTier> tiers)
{
    const RebirthTier* tier = nextTier(record, tiers);
    return tier && record.Level >= tier->level;
}

void catchUpTiers(LevelData& record, std::span<const RebirthTier> tiers)
{
    record.Rebirths = std::max(record.Rebirths, 0);
    // With tiers at levels 10, 20 and 30 and a hero of level 25, the count goes from 0 to 1 and
    // stops, since 30 is too high.
    while (record.Rebirths < std::ssize(tiers) - 1 && record.Level >= tiers[record.Rebirths + 1].level)
        ++record.Rebirths;
}

Result<const RebirthTier*, RebirthRefusal> beReborn(LevelData& record, std::span<const RebirthTier> tiers)
{
    const RebirthTier* tier = nextTier(record, tiers);
    if (!tier)
        return RebirthRefusal::NoTierLeft;
    if (record.Level < tier->level)
        return RebirthRefusal::LevelTooLow;

    resetHero(record);
    record.PlayerRace = tier->race;
    // Looks the bonus up by `PlayerRace`, so the new race must be set first.
    refreshRebirthBonus(record, tiers);
    ++record.Rebirths;
    return tier;
}

} // namespace kinetra
