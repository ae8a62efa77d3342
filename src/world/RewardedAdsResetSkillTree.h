#pragma once

#include "shell/RewardedAd.h"
#include "world/rules/SkillNodes.h"

namespace kinetra {

/// Gives back every skill point.
class RewardedAdsResetSkillTree final : public RewardedAd {
public:
    using RewardedAd::RewardedAd;

private:
    void grant() override { resetSkillTree(record()); }
};

} // namespace kinetra
