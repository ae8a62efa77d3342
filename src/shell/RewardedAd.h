#pragma once

#include "shell/Controller.h"

namespace kinetra {

/// Offers an advert on its screen, and grants a reward for a completed showing. Each kind of reward derives
/// from it.
class RewardedAd : public Controller {
    KINETRA_COMPONENT
    /// Whether the button shows.
    KINETRA_SHOWN(bool, offered)

public:
    using Controller::Controller;

    Q_INVOKABLE kinetra::Routine ShowAd();

Q_SIGNALS:
    /// The reward is in the record.
    void rewarded();

protected:
    virtual void grant() = 0;
    /// Whether the reward is of use now.
    virtual bool applies() const { return true; }
    /// Whether another advert follows a showing. Otherwise there is one for each visit of the screen.
    virtual bool repeats() const { return false; }

    void wake() override;
    void start() override { LoadAd(); }
    void startAgain() override { LoadAd(); }
    void frame() override { offered = m_loaded && applies(); }

private:
    Routine LoadAd();

    bool m_loaded = false;
};

} // namespace kinetra
