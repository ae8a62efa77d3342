/*
 * Refills the hero's pools at the start of the scene, then turns them into bars and texts in each
 * frame.
 */
#include "training/hero/HPMPManager.h"

#include "core/Numbers.h"
#include "record/Resets.h"

namespace kinetra {

void HPMPManager::start()
{
    refillPools(record());
}

void HPMPManager::frame()
{
    const LevelData& hero = record();
    Health = progress(hero.currentHealth, hero.maxHealth);
    Mana = progress(hero.currentMana, hero.maxMana);
    // Health below 0 reads as 0 in the text.
    HPValue = outOf(std::max(hero.currentHealth, 0), hero.maxHealth);
    MPValue = outOf(hero.currentMana, hero.maxMana);
}

} // namespace kinetra
