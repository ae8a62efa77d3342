/*
 * Decides which dungeons and trials a hero may enter, and records each entry. The enter functions
 * make their checks first and change the record only once an entry is granted, both ending in
 * countEntry. The flags set by enterDungeon are what revealedEnemies reads for the index. Daily
 * specials are tracked by the names left in AvailableDungeons, which refillSpecials restores.
 */
#include "world/rules/DungeonEntry.h"

#include "core/Calendar.h"
#include "record/EventCounters.h"
#include "record/Purse.h"

#include <algorithm>

namespace kinetra {
namespace {

// One level a rank, in the order of indexOf. They must keep rising, because ranksOpenAt searches
// them by halves.
constexpr std::array openingLevels{5, 15, 30, 50, 75, 100, 145, 190};

// Member pointers in the same order as openingLevels, so a rank's index picks its flag.
constexpr std::array rankEntered{&LevelData::ERankEntered,  &LevelData::DRankEntered,
                                 &LevelData::CRankEntered,  &LevelData::BRankEntered,
                                 &LevelData::ARankEntered,  &LevelData::SRankEntered,
                                 &LevelData::SSRankEntered, &LevelData::SSSRankEntered};

QStringList dailySpecials()
{
    return {"All Enemies", "The Four Golems", "Only Bosses"};
}

void countEntry(LevelData& record, const QDateTime& now)
{
    --record.Energy;
    // regainEnergy counts its hours from this stamp, so an entry starts the hour anew.
    record.LastTimeEnergyUsed = toTimeStamp(now);
    record.dungeonsEntered += 1;
    countEvent(record, EventChallengeIndex::DungeonEntry);
}

} // namespace

int openingLevel(Rank rank)
{
    return openingLevels[indexOf(rank)];
}

bool isRankOpen(const LevelData& record, Rank rank)
{
    return record.Level >= openingLevel(rank);
}

int ranksOpenAt(int level)
{
    // upper_bound finds the first level above the hero's, and its position is the count of open
    // ranks: level 4 gives 0, level 30 gives 3 and level 190 gives 8.
    return static_cast<int>(std::ranges::upper_bound(openingLevels, level) - openingLevels.begin());
}

int trialLevel(const QString& trial)
{
    // Any name other than "EX-Rank" asks for 300.
    return trial == u"EX-Rank" ? 250 : 300;
}

bool isTrialOpen(const LevelData& record, const QString& trial)
{
    return record.Level >= trialLevel(trial);
}

void refillSpecials(LevelData& record, QDate today)
{
    if (record.LastDayDungeonUpdated == weekdayName(today))
        return;
    record.AvailableDungeons = dailySpecials();
    record.LastDayDungeonUpdated = weekdayName(today);
}

bool canAffordEntry(const LevelData& record, int price)
{
    return record.Energy > 0 && record.Money >= price;
}

Result<Done, EntryRefusal> enterDungeon(LevelData& record, const QString& key, int price,
                                        const QDateTime& now)
{
    const auto rank = parseRank(key);
    if (rank && !isRankOpen(record, *rank))
        return EntryRefusal::LevelTooLow;
    // A special is recognised by DungeonChosen, not by key, so the caller must set DungeonChosen
    // before the call.
    if (dailySpecials().contains(record.DungeonChosen) &&
        !record.AvailableDungeons.contains(record.DungeonChosen))
        return EntryRefusal::EnteredToday;
    if (record.Energy < 1)
        return EntryRefusal::NoEnergy;
    // Payment is the last check, so no coins are taken for an entry that is refused on other
    // grounds.
    if (!pay(record.Money, price))
        return EntryRefusal::TooFewCoins;

    if (key == u"Training")
        record.ERankTrainingEntered = true;
    else if (rank)
        record.*rankEntered[indexOf(*rank)] = true;
    else
        record.AvailableDungeons.removeOne(record.DungeonChosen);
    countEntry(record, now);
    return Done{};
}

Result<Done, EntryRefusal> enterTrial(LevelData& record, const QString& trial, const QDateTime& now)
{
    if (record.Energy < 1)
        return EntryRefusal::NoEnergy;
    if (!isTrialOpen(record, trial))
        return EntryRefusal::LevelTooLow;
    // The choice is stored only after both checks, so a refusal leaves the earlier one.
    record.DungeonChosen = trial;
    countEntry(record, now);
    return Done{};
}

int revealedEnemies(const LevelData& record, Rank rank)
{
    if (record.*rankEntered[indexOf(rank)])
        return enemiesPerRank;
    const bool trained =
        (rank == Rank::E && record.ERankTrainingEntered) || (rank == Rank::D && record.DRankTrainingEntered);
    // Training reveals the first two enemies, and only for ranks E and D; entering the rank itself
    // reveals all six.
    return trained ? 2 : 0;
}

} // namespace kinetra
