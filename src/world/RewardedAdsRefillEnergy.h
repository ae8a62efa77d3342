#pragma once

#include "shell/RewardedAd.h"
#include "world/rules/Energy.h"

namespace kinetra {

/// One point of energy an advert, up to the player's own maximum.
class RewardedAdsRefillEnergy final : public RewardedAd {
public:
    using RewardedAd::RewardedAd;

private:
    void grant() override { gainEnergyPoint(record()); }
    bool applies() const override { return lacksEnergy(record()); }
    bool repeats() const override { return true; }
};

} // namespace kinetra
