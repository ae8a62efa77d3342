#include "training/rules/Assessment.h"

#include "record/Purse.h"
#include "record/Rank.h"

#include <algorithm>

namespace kinetra {

bool assessRank(LevelData& record)
{
    if (!pay(record.Money, assessmentPrice))
        return false;

    // The lowest sums of the ranks D to S.
    constexpr std::array thresholds{93, 138, 183, 228, 273};
    const std::int64_t sum = std::int64_t{record.MaxPushups} + record.MaxSitups + record.MaxSquats;
    record.Rank =
        rankText(allRanks[std::ranges::count_if(thresholds, [sum](int lowest) { return sum >= lowest; })]);
    return true;
}

} // namespace kinetra
