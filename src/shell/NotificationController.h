#pragma once

#include "platform/Notifications.h"
#include "shell/Controller.h"

namespace kinetra {

/// The reminders that the record calls for, their delays counted from now.
QList<Notification> remindersFor(const LevelData& record);

/// Replaces all reminders whenever the game loses the focus.
class NotificationController : public Controller {
    KINETRA_COMPONENT

public:
    using Controller::Controller;

protected:
    void focusLost() override;
};

} // namespace kinetra
