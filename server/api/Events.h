#pragma once

#include "server/api/Call.h"

/// The weekly event. It follows from the date alone, so every server agrees on it and nobody has to plan it.
namespace kinetra::server {

Reply showCurrentEvent(const Call& call);
Reply recordEventScore(const Call& call);

} // namespace kinetra::server
