#include "training/TrainingAdverts.h"

#include "core/Numbers.h"
#include "training/hero/ExperienceManager.h"
#include "training/quest/DailyTask.h"
#include "training/rules/DailyQuest.h"

namespace kinetra {

void RewardedAdsResetPoints::grant()
{
    LevelData& hero = record();
    hero.Strength = hero.Agility = hero.Sense = hero.Stamina = hero.Intelligence = 1;
    hero.Points = hero.Level;
}

void RewardedAdsFailedTasks::grant()
{
    addTo(record().adsWatched, 1);
}

bool RewardedAdsFailedTasks::applies() const
{
    return record().adsWatched < rescueAdverts;
}

RewardedAdsDoubleXP::RewardedAdsDoubleXP(const Shell& shell, DailyTask& quest, ExperienceManager& experience)
    : RewardedAd(shell), m_quest(quest), m_experience(experience)
{
}

void RewardedAdsDoubleXP::grant()
{
    m_experience.AddExperience(m_quest.experiencePaid());
    m_quest.showDoubled();
    record().skippedDaily = false;
}

bool RewardedAdsDoubleXP::applies() const
{
    return m_quest.experiencePaid() > 0;
}

} // namespace kinetra
