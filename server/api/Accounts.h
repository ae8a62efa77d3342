#pragma once

#include "server/api/Call.h"

namespace kinetra::server {

/// Refuses at once what `signUp` would refuse after hashing the password.
Reply screenSignUp(const Call& call);
/// These refuse at once a sender that may guess no more, and otherwise count the guess. They write.
Reply screenLogIn(const Call& call);
Reply screenDeletion(const Call& call);
/// Takes back the guess that either counted, for a request that is answered 503.
Reply releaseGuess(const Call& call);

/// These three hash a password, and open their own transactions so that none is held meanwhile.
Reply signUp(const Call& call);
Reply logIn(const Call& call);
Reply deleteAccount(const Call& call);

Reply publishProgress(const Call& call);

} // namespace kinetra::server
