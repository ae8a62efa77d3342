#pragma once

#include "shell/Controller.h"

namespace kinetra {

/// The attributes and the unspent points, as they stand.
class STATS : public Controller {
    KINETRA_COMPONENT
    /// The labels of Strength, Agility, Sense, Stamina and Intelligence.
    KINETRA_SHOWN(QStringList, attributes)
    KINETRA_SHOWN(int, AvailablePoints)
    KINETRA_SHOWN(int, skillPoints)
    KINETRA_SHOWN(int, Level)

public:
    using Controller::Controller;

protected:
    void frame() override;
};

} // namespace kinetra
