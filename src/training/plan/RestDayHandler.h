#pragma once

#include "shell/Controller.h"

namespace kinetra {

/// The rest-day picker. The record keeps the old choice until the new one is stored.
class RestDayHandler : public Controller {
    KINETRA_COMPONENT
    KINETRA_SHOWN(bool, Info)
    /// The picker was opened from the settings, and not on the way into a new game.
    KINETRA_SHOWN(bool, changing)

public:
    using Controller::Controller;

    Q_INVOKABLE void CloseInfo() { Info = false; }
    /// Monday is day 1.
    Q_INVOKABLE void setRestDay(int dayOfWeek, bool rest);
    Q_INVOKABLE void Leave();
    /// Leaves without storing anything. A change that was paid for can still be made later.
    Q_INVOKABLE void Cancel();

protected:
    void start() override;

private:
    std::array<bool, 7> m_chosen{};
};

} // namespace kinetra
