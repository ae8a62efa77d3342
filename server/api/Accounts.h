#pragma once

#include "server/api/Call.h"

namespace kinetra::server {

/// These three hash a password, and open their own transactions so that none is held meanwhile.
Reply signUp(const Call& call);
Reply logIn(const Call& call);
Reply deleteAccount(const Call& call);

Reply publishProgress(const Call& call);

} // namespace kinetra::server
