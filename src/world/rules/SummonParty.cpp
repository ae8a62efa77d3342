/*
 * Runs the expeditions of the hero's summons, whose whole state lies in the record. Summons are
 * placed in slots that Intelligence opens; `prepareParty` then writes the rewards and the length,
 * `startParty` stamps the time, and `collectParty` pays once that time has passed. Preparing has
 * to come before starting, because starting neither computes nor checks the length or the rewards.
 */
#include "world/rules/SummonParty.h"

#include "core/Calendar.h"
#include "core/Numbers.h"
#include "training/rules/Experience.h"

#include <utility>

namespace kinetra {
namespace {

struct PartyDungeon {
    // The last level that the row serves; rows must stay sorted by it for the search in
    // `prepareParty`.
    int upToLevel;
    const char* grade;
    int experience;
    int coins;
    int gems;
    int health; ///< The damage that clears it.
};

// The last row reaches up to `intMax`, so the search finds a row for every level.
constexpr std::array<PartyDungeon, 6> partyDungeons{{
    {14, "E", 600, 250, 4, 4600},
    {29, "D", 1200, 500, 12, 17830},
    {44, "C", 1800, 750, 20, 35600},
    {59, "B", 2200, 1000, 30, 56000},
    {79, "A", 2800, 1300, 40, 84500},
    {intMax, "S", 3400, 1600, 55, 120500},
}};

} // namespace

int openSlots(const LevelData& record)
{
    const auto firstLocked = std::ranges::upper_bound(slotIntelligence, record.Intelligence);
    // Counts the thresholds that are reached: Intelligence 10 or 12 opens two slots, 20 opens
    // three. Even a negative value leaves one open.
    return std::max(1, static_cast<int>(firstLocked - slotIntelligence.begin()));
}

void trimParty(LevelData& record)
{
    record.EquippedSummonID = record.EquippedSummonID.mid(0, openSlots(record));
}

bool canPlace(const LevelData& record, int summonId)
{
    // A summon is also refused for the slot that it already holds.
    return !record.IsInDungeon && !record.EquippedSummonID.contains(summonId);
}

bool placeSummon(LevelData& record, int summonId, int slot)
{
    // The slot must not be negative, as only the upper end is checked.
    if (slot >= openSlots(record) || !canPlace(record, summonId))
        return false;
    if (slot < record.EquippedSummonID.size())
        record.EquippedSummonID[slot] = summonId;
    else
        record.EquippedSummonID << summonId;
    return true;
}

int partyStrength(const LevelData& record, const SummonDatabase& summons)
{
    int strength = 0;
    for (const int id : record.EquippedSummonID) {
        // Ids that the database doesn't know add nothing.
        if (const Summon* summon = summons.GetItemReference(id))
            addTo(strength, summon->DamagePerMinute);
    }
    return strength;
}

QString prepareParty(LevelData& record, const SummonDatabase& summons)
{
    // Takes the first row whose limit isn't below the level: 14 is still grade E, 15 is D. It
    // overwrites the rewards even while a party is out.
    const auto& dungeon =
        *std::ranges::lower_bound(partyDungeons, record.Level, {}, &PartyDungeon::upToLevel);
    record.SummonXPReward = dungeon.experience;
    record.SummonCoinsReward = dungeon.coins;
    record.SummonGemsReward = dungeon.gems;
    const int strength = partyStrength(record, summons);
    // Whole minutes, rounded down: a strength of 700 clears 4600 in 6. A party without strength
    // gets 0 instead of a division by zero.
    record.LengthOfDungeon = asFloat(strength > 0 ? dungeon.health / strength : 0);
    return dungeon.grade;
}

bool canSendParty(const LevelData& record, const SummonDatabase& summons)
{
    return !record.IsInDungeon && partyStrength(record, summons) > 0;
}

bool startParty(LevelData& record, const SummonDatabase& summons, const QDateTime& now)
{
    if (!canSendParty(record, summons))
        return false;
    record.timeStartedSummonDungeon = toTimeStamp(now);
    record.IsInDungeon = true;
    return true;
}

qint64 partySecondsLeft(const LevelData& record, const QDateTime& now)
{
    const auto started = fromTimeStamp(record.timeStartedSummonDungeon);
    // The length is in minutes; 46 make 2760 seconds, of which 2160 are left after ten minutes.
    const qint64 length = qint64{truncated(record.LengthOfDungeon)} * 60;
    return started ? std::max<qint64>(length - started->secsTo(now), 0) : 0;
}

std::optional<PartyReward> collectParty(LevelData& record, const QDateTime& now)
{
    if (!record.IsInDungeon || partySecondsLeft(record, now) > 0)
        return std::nullopt;
    // Taking the rewards out of the record as they are read keeps them from being paid twice. The
    // next party needs `prepareParty` again, or it would earn nothing.
    const PartyReward reward{.coins = std::exchange(record.SummonCoinsReward, 0),
                             .gems = std::exchange(record.SummonGemsReward, 0),
                             .experience = std::exchange(record.SummonXPReward, 0)};
    addTo(record.Money, reward.coins);
    addTo(record.Gems, reward.gems);
    grantExperience(record, reward.experience);
    record.IsInDungeon = false;
    return reward;
}

} // namespace kinetra
