/*
 * Removes withdrawn titles from the player's list and puts an owned title into effect by copying
 * its details into the record.
 */
#include "items/rules/Titles.h"

namespace kinetra {

void dropWithdrawnTitles(LevelData& record, const TitleDatabase& titles, const QList<int>& offered)
{
    record.TitlesIDs.removeIf([&](int id) { return titles.GetItemReference(id) && !offered.contains(id); });
}

bool equipTitle(LevelData& record, const Title& title)
{
    if (!record.TitlesIDs.contains(title.id))
        return false;
    // These four belong together: the effect is read from the record's copies, so a partial change
    // would mix two titles.
    record.Title = title.TitleName;
    record.titleEnemyType = title.TitleEnemyType;
    record.titleType = title.TitleType;
    record.titleMultiplyer = title.TitleBuff;
    return true;
}

} // namespace kinetra
