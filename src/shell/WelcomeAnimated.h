#pragma once

#include "shell/Controller.h"

namespace kinetra {

/// The first words of a new game.
class WelcomeAnimated : public Controller {
    KINETRA_COMPONENT
    KINETRA_SHOWN(bool, WelcomePanel)

public:
    using Controller::Controller;

    /// The scene leads on to the rest days once the panel has gone.
    Q_INVOKABLE kinetra::Routine Close()
    {
        WelcomePanel = false;
        co_await wait(500ms);
        goTo(SceneId::RestDayScene);
    }

protected:
    void start() override { WelcomePanel = true; }
};

} // namespace kinetra
