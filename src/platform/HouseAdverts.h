#pragma once

#include "platform/AdvertService.h"

#include <chrono>

namespace kinetra {

/// The game's own provider. Where another would show a video, it asks the window to show a training tip.
class HouseAdverts final : public AdvertService {
public:
    static constexpr std::chrono::milliseconds showTime = std::chrono::seconds(8);

    bool isInitialised() const override { return m_initialised; }
    void initialise(const QString&) override { m_initialised = true; }
    void load(const QString& unit, std::function<void(Loaded)> onLoaded) override;
    void show(const QString& unit, std::function<void(Shown)> onShown) override;

    bool isShowing() const { return m_onShown != nullptr; }
    std::chrono::milliseconds timeLeft() const { return m_timeLeft; }

    /// The showing completes when its time is up.
    void advance(std::chrono::milliseconds elapsed);
    void skip() { end(Completion::Skipped); }

private:
    void end(Completion completion);

    bool m_initialised = false;
    std::function<void(Shown)> m_onShown;
    std::chrono::milliseconds m_timeLeft{0};
};

} // namespace kinetra
