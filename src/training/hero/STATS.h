#pragma once

#include "shell/Controller.h"

namespace kinetra {

/// The attributes and the unspent points, as they stand.
class STATS : public Controller {
    KINETRA_COMPONENT
    KINETRA_SHOWN(QString, Strength)
    KINETRA_SHOWN(QString, Agility)
    KINETRA_SHOWN(QString, Sense)
    KINETRA_SHOWN(QString, Stamina)
    KINETRA_SHOWN(QString, Intelligence)
    KINETRA_SHOWN(int, AvailablePoints)
    KINETRA_SHOWN(int, skillPoints)
    KINETRA_SHOWN(int, Level)

public:
    using Controller::Controller;

protected:
    void frame() override;
};

} // namespace kinetra
