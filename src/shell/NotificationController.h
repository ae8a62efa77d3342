#pragma once

#include "shell/Controller.h"

namespace kinetra {

/// Replaces all reminders whenever the game loses the focus.
class NotificationController : public Controller {
    KINETRA_COMPONENT

public:
    using Controller::Controller;

protected:
    void focusLost() override;
};

} // namespace kinetra
