#include "items/ChestAdverts.h"

#include "core/Numbers.h"
#include "items/RankChest.h"
#include "items/rules/TimedChests.h"

namespace kinetra {

void RewardedAdsDailyChest::grant()
{
    record().DailyChestAdWatched = true;
    --record().DailyChestsLeft;
}

bool RewardedAdsDailyChest::applies() const
{
    return !record().DailyChestAdWatched && record().DailyChestsLeft > 0;
}

void RewardedAdsOpenChest::grant()
{
    record().chestOpened = true;
}

bool RewardedAdsOpenChest::applies() const
{
    return heldChests(record()) > 0 && !record().chestOpened;
}

void RewardedAdsRankChest::grant()
{
    const auto [coins, gems] = m_chest.paid();
    addTo(record().Money, coins);
    addTo(record().Gems, gems);
    m_chest.showPayment({2 * coins, 2 * gems});
}

bool RewardedAdsRankChest::applies() const
{
    return m_chest.paid().coins > 0;
}

} // namespace kinetra
