#pragma once

#include "shell/RewardedAd.h"

namespace kinetra {

class DailyTask;

/// Gives back every stat point.
class RewardedAdsResetPoints final : public RewardedAd {
public:
    using RewardedAd::RewardedAd;

private:
    void grant() override;
};

/// One of the three adverts that end the failure countdown.
class RewardedAdsFailedTasks final : public RewardedAd {
public:
    using RewardedAd::RewardedAd;

private:
    void grant() override;
    bool applies() const override;
    bool repeats() const override { return true; }
};

/// Pays once more what the day just paid.
class RewardedAdsDoubleXP final : public RewardedAd {
public:
    RewardedAdsDoubleXP(const Shell& shell, DailyTask& quest);

private:
    void grant() override;
    bool applies() const override;

    DailyTask& m_quest;
};

} // namespace kinetra
