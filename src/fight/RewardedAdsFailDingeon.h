#pragma once

#include "shell/RewardedAd.h"

namespace kinetra {

/// Puts a defeated hero back on their feet, at half strength.
class RewardedAdsFailDingeon final : public RewardedAd {
public:
    using RewardedAd::RewardedAd;

private:
    void grant() override
    {
        record().currentHealth = record().maxHealth / 2;
        record().currentMana = record().maxMana / 2;
    }
};

} // namespace kinetra
