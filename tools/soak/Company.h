#pragma once

#include "journey/World.h"

namespace kinetra::soak {

/// Moves to the device of a new player with a rich hero and an account, and gives them something on every
/// list: a friend, a friend's request, challenges to answer, a running race, one that is won, and rivals on
/// the boards. The game is left closed, and the server running.
void settleInCompany(journey::World& world, const QString& name);

} // namespace kinetra::soak
