#pragma once

#include "server/api/Call.h"

namespace kinetra::server {

inline constexpr int mostFriends = 200;

Reply listFriends(const Call& call);
Reply listFriendRequests(const Call& call);
Reply sendFriendRequest(const Call& call);
/// Accepts or declines a request. Declining a friendship ends it.
Reply answerFriendRequest(const Call& call);

} // namespace kinetra::server
