/*
 * Cancels the pending reminders first and then sends those the record calls for now; the reverse
 * order would cancel the new ones.
 */
#include "shell/NotificationController.h"

#include "shell/rules/Reminders.h"

namespace kinetra {

void NotificationController::focusLost()
{
    platform().notifications.cancelAll();
    for (const Notification& reminder : remindersFor(record()))
        platform().notifications.SendNotification(reminder);
}

} // namespace kinetra
