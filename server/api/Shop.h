#pragma once

#include "server/api/Call.h"

namespace kinetra::server {

/// The day's nine pieces and three consumables. They follow from the date alone, so every server agrees.
Reply showShopStock(const Call& call);

} // namespace kinetra::server
