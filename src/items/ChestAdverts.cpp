#include "items/ChestAdverts.h"

#include "items/RankChest.h"
#include "items/rules/TimedChests.h"

namespace kinetra {

void RewardedAdsDailyChest::grant()
{
    unlockDailyChest(record());
}

bool RewardedAdsDailyChest::applies() const
{
    return canUnlockDailyChest(record());
}

void RewardedAdsOpenChest::grant()
{
    hastenUnlock(record());
}

bool RewardedAdsOpenChest::applies() const
{
    return canHastenUnlock(record());
}

void RewardedAdsRankChest::grant()
{
    m_chest.showPayment(doubleRankChest(record(), m_chest.paid()));
}

bool RewardedAdsRankChest::applies() const
{
    return m_chest.paid().coins > 0;
}

} // namespace kinetra
