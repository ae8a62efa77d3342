/*
 * Connects each rewarded advert to the rule that changes the record, with applies telling whether
 * the advert has anything to give.
 */
#include "training/TrainingAdverts.h"

#include "training/quest/DailyTask.h"
#include "training/rules/DailyQuest.h"
#include "training/rules/Experience.h"

namespace kinetra {

void RewardedAdsResetPoints::grant()
{
    resetPoints(record());
}

void RewardedAdsFailedTasks::grant()
{
    countRescueAdvert(record());
}

bool RewardedAdsFailedTasks::applies() const
{
    return needsRescueAdvert(record());
}

RewardedAdsDoubleXP::RewardedAdsDoubleXP(const Shell& shell, DailyTask& quest)
    : RewardedAd(shell), m_quest(quest)
{
}

void RewardedAdsDoubleXP::grant()
{
    // The amount comes from the quest and not from the record, so just that day's payment is added
    // again.
    doubleQuestReward(record(), m_quest.experiencePaid());
    m_quest.showDoubled();
}

bool RewardedAdsDoubleXP::applies() const
{
    return m_quest.experiencePaid() > 0;
}

} // namespace kinetra
