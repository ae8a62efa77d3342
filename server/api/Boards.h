/*
 * Declares the read-only endpoints that show a profile or a ranking board.
 */
#pragma once

#include "server/api/Call.h"

namespace kinetra::server {

Reply showProfile(const Call& call);
Reply showGlobalBoard(const Call& call);
Reply showFriendsBoard(const Call& call);
Reply showEventBoard(const Call& call);

} // namespace kinetra::server
