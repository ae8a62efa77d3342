/*
 * Sets the flag that the member pointer selects, and pays gems only if it was unset.
 */
#include "shell/rules/PageVisits.h"

#include "core/Numbers.h"

namespace kinetra {

bool visitPage(LevelData& record, bool LevelData::*visited)
{
    if (std::exchange(record.*visited, true))
        return false;
    addTo(record.Gems, firstVisitGems);
    return true;
}

} // namespace kinetra
