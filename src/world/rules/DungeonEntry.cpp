#include "world/rules/DungeonEntry.h"

#include "core/Calendar.h"
#include "record/EventCounters.h"
#include "record/Purse.h"

#include <algorithm>

namespace kinetra {
namespace {

constexpr std::array openingLevels{5, 15, 30, 50, 75, 100, 145, 190};

constexpr std::array rankEntered{&LevelData::ERankEntered,  &LevelData::DRankEntered,
                                 &LevelData::CRankEntered,  &LevelData::BRankEntered,
                                 &LevelData::ARankEntered,  &LevelData::SRankEntered,
                                 &LevelData::SSRankEntered, &LevelData::SSSRankEntered};

void countEntry(LevelData& record, const QDateTime& now)
{
    --record.Energy;
    record.LastTimeEnergyUsed = toTimeStamp(now);
    record.dungeonsEntered += 1;
    countEvent(record, EventChallengeIndex::DungeonEntry);
}

} // namespace

int openingLevel(Rank rank)
{
    return openingLevels[indexOf(rank)];
}

int ranksOpenAt(int level)
{
    return static_cast<int>(std::ranges::upper_bound(openingLevels, level) - openingLevels.begin());
}

int trialLevel(const QString& trial)
{
    return trial == u"EX-Rank" ? 250 : 300;
}

void refillSpecials(LevelData& record, QDate today)
{
    if (record.LastDayDungeonUpdated == weekdayName(today))
        return;
    record.AvailableDungeons = {"All Enemies", "The Four Golems", "Only Bosses"};
    record.LastDayDungeonUpdated = weekdayName(today);
}

Result<Done, EntryRefusal> enterDungeon(LevelData& record, const QString& key, int price,
                                        const QDateTime& now)
{
    if (record.Energy < 1)
        return EntryRefusal::NoEnergy;
    if (!pay(record.Money, price))
        return EntryRefusal::TooFewCoins;

    if (key == u"Training")
        record.ERankTrainingEntered = true;
    else if (const auto rank = parseRank(key))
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
    if (record.Level < trialLevel(trial))
        return EntryRefusal::LevelTooLow;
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
    return trained ? 2 : 0;
}

} // namespace kinetra
