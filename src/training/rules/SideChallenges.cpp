/*
 * Keeps a day's draw of side challenges in the record and pays for each one reported.
 * `ChallengeIDs` holds indices into the pool by row, and the done flags follow the same rows. Both
 * the draw and the report check the stored indices against the pool's size, so a pool that has
 * shrunk can't be read past its end.
 */
#include "training/rules/SideChallenges.h"

#include "core/Calendar.h"
#include "core/Numbers.h"
#include "record/EventCounters.h"
#include "training/rules/Experience.h"

#include <numeric>

namespace kinetra {
namespace {

constexpr std::array doneFlags{&LevelData::Completed1, &LevelData::Completed2, &LevelData::Completed3,
                               &LevelData::Completed4};

bool holdsSoundDraw(const LevelData& record, int poolSize)
{
    return record.ChallengeIDs.size() == sideChallengeCount &&
           std::ranges::all_of(record.ChallengeIDs, [poolSize](int id) { return id >= 0 && id < poolSize; });
}

} // namespace

void drawSideChallenges(LevelData& record, std::span<const SideChallenge> pool, QDate today, Random& random)
{
    const auto poolSize = static_cast<int>(pool.size());
    const bool newDay = record.LastDayViewed != weekdayName(today);
    if (newDay) {
        record.LastDayViewed = weekdayName(today);
        record.completedChallenges = 0;
        for (const auto flag : doneFlags)
            record.*flag = false;
    }
    // An unsound draw is replaced on the same day too, but the flags and the count stay, so rows
    // already paid aren't paid again.
    if (!newDay && holdsSoundDraw(record, poolSize))
        return;

    QList<int> left(poolSize);
    std::iota(left.begin(), left.end(), 0);
    record.ChallengeIDs.clear();
    for (int row = 0; row < sideChallengeCount; ++row)
        record.ChallengeIDs << left.takeAt(random.between(0, poolSize - 1 - row));
}

bool isSideChallengeDone(const LevelData& record, int row)
{
    return record.*doneFlags.at(row);
}

std::optional<SideChallengeReward> reportSideChallenge(LevelData& record, std::span<const SideChallenge> pool,
                                                       int row)
{
    if (row < 0 || row >= sideChallengeCount || !holdsSoundDraw(record, static_cast<int>(pool.size())) ||
        isSideChallengeDone(record, row) || record.completedChallenges >= sideChallengeCount)
        return std::nullopt;

    record.*doneFlags[row] = true;
    const int experience = pool[record.ChallengeIDs[row]].xp;
    grantExperience(record, experience);
    const bool allFour = ++record.completedChallenges == sideChallengeCount;
    if (allFour) {
        // The count goes from 4 to 5 here. Either value is refused by the check at the top, until
        // a new day sets it back to 0.
        ++record.completedChallenges;
        grantExperience(record, AllFourReward::experience);
        addTo(record.Money, AllFourReward::coins);
        addTo(record.Gems, AllFourReward::gems);
        countEvent(record, EventChallengeIndex::AllSideChallenges);
    }
    return SideChallengeReward{experience, allFour};
}

} // namespace kinetra
