#pragma once

#include "server/api/Call.h"

/// Who is asking. A request names a player, and the cookie from that player's login proves it.
namespace kinetra::server {

/// An id that no account has, so that whatever is listed for it is empty.
inline constexpr int nobody = 0;

/// Records a login, and returns the `Set-Cookie` value that stands for it.
QByteArray issueCookie(const Call& call, int account);

/// The account whose cookie the request bears, or nobody.
int viewer(const Call& call);

/// The account whose cookie the request bears. Refuses with 401 if there is none.
int player(const Call& call);

/// The same, where a field names the account too. Refuses with 403 if it names another.
int namedPlayer(const Call& call, const char* field = "current_user_id");

/// Whose list is asked for: the named player, or nobody for a guest.
int listOwner(const Call& call);

} // namespace kinetra::server
