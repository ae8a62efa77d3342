#pragma once

#include "platform/Notifications.h"
#include "record/LevelData.h"

namespace kinetra {

/// The reminders that the record calls for, their delays counted from now.
QList<Notification> remindersFor(const LevelData& record);

} // namespace kinetra
