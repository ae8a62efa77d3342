#pragma once

#include "fight/rules/Encounter.h"
#include "shell/RewardedAd.h"

namespace kinetra {

/// Puts a defeated hero back on their feet, at half strength.
class RewardedAdsFailDingeon final : public RewardedAd {
public:
    using RewardedAd::RewardedAd;

private:
    void grant() override { revive(record()); }
};

} // namespace kinetra
