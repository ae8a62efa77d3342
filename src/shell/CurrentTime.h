#pragma once

#include "shell/Controller.h"

namespace kinetra {

/// The time left until midnight.
class CurrentTime : public Controller {
    KINETRA_COMPONENT
    KINETRA_SHOWN(QString, Text)

public:
    using Controller::Controller;

protected:
    void frame() override;
};

} // namespace kinetra
