#pragma once

#include "shell/Controller.h"

namespace kinetra {

/// Starts each day of a game that stays open as a launch and Continue would. On an open home screen it waits
/// for the player to use a door or a panel, since a failure countdown must not run with nobody there.
class DayStarter : public Controller {
    KINETRA_COMPONENT

public:
    using Controller::Controller;

    /// Starts the day if the date has changed. False if that has begun the failure countdown, which nothing
    /// may get past.
    bool admit();

Q_SIGNALS:
    /// The maximum mana has been set by its formula; whatever multiplies it must do so again now.
    void maxManaReset();

protected:
    void start() override;
    void startAgain() override { start(); }
};

} // namespace kinetra
