#include "training/hero/ExperienceManager.h"

#include "core/Numbers.h"
#include "training/rules/Experience.h"

namespace kinetra {

void ExperienceManager::AddExperience(int amount)
{
    const int before = record().Level;
    grantExperience(record(), amount);
    UpdateScreen();
    if (record().Level > before)
        levelGained.fire();
}

void ExperienceManager::UpdateScreen()
{
    Level = record().Level;
    XP = outOf(record().PlayerXP, record().LevelXP);
    levelProgress = progress(record().PlayerXP, record().LevelXP);
    RankText = record().Rank;
    TitleText = record().Title;
}

} // namespace kinetra
