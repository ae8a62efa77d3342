/*
 * Copies the hero's level, experience and titles from the record in each frame, and fires
 * levelGained when the level has risen.
 */
#include "training/hero/ExperienceManager.h"

#include "core/Numbers.h"

namespace kinetra {

void ExperienceManager::frame()
{
    // Level still holds the previous frame's value here, so the comparison must come before the
    // assignment.
    const bool gained = record().Level > Level;
    Level = record().Level;
    XP = outOf(record().PlayerXP, record().LevelXP);
    levelProgress = progress(record().PlayerXP, record().LevelXP);
    RankText = record().Rank;
    TitleText = record().Title;
    if (gained)
        levelGained.fire();
}

} // namespace kinetra
