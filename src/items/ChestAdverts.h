#pragma once

#include "shell/RewardedAd.h"

namespace kinetra {

class RankChest;

/// Unlocks one of the day's free chests.
class RewardedAdsDailyChest final : public kinetra::RewardedAd {
    KINETRA_COMPONENT

public:
    using RewardedAd::RewardedAd;

private:
    void grant() override;
    bool applies() const override;
    bool repeats() const override { return true; }
};

/// Makes a golden chest ready at once: the one that is unlocking, or else any that is held.
class RewardedAdsOpenChest final : public kinetra::RewardedAd {
    KINETRA_COMPONENT

public:
    using RewardedAd::RewardedAd;

private:
    void grant() override;
    bool applies() const override;
};

/// Pays the coins and gems of the rank chest that was just opened once more.
class RewardedAdsRankChest final : public kinetra::RewardedAd {
    KINETRA_COMPONENT

public:
    RewardedAdsRankChest(const Shell& shell, RankChest& chest) : RewardedAd(shell), m_chest(chest) {}

private:
    void grant() override;
    bool applies() const override;

    RankChest& m_chest;
};

} // namespace kinetra
