#pragma once

#include "shell/Controller.h"

namespace kinetra {

/// The pumpkin that turns up now and then in October, and holds keys.
class PumpkinCollectableScript : public Controller {
    KINETRA_COMPONENT
    KINETRA_SHOWN(bool, PumpkinImage)
    /// Its place on the screen, each from 0 to 1.
    KINETRA_SHOWN(double, across)
    KINETRA_SHOWN(double, down)
    /// It has been tapped, and is about to go.
    KINETRA_SHOWN(bool, collected)
    KINETRA_SHOWN(QString, AmountText)

public:
    using Controller::Controller;

    Q_INVOKABLE void Clicked();

protected:
    void start() override;
    void startAgain() override { start(); }

private:
    Routine SpawnRandomPosition();
    Routine ClickedAnimation(int KeyCount);

    Routine m_spawning;
};

} // namespace kinetra
