#pragma once

#include "shell/Controller.h"

namespace kinetra {

/// Refills health and stamina when its scene starts, and keeps their bars current.
class HPMPManager : public Controller {
    KINETRA_COMPONENT
    KINETRA_SHOWN(double, Health)
    KINETRA_SHOWN(double, Mana)
    KINETRA_SHOWN(QString, HPValue)
    KINETRA_SHOWN(QString, MPValue)

public:
    using Controller::Controller;

protected:
    void start() override;
    void startAgain() override { start(); }
    void frame() override;
};

} // namespace kinetra
