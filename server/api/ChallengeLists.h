#pragma once

#include "server/api/Call.h"

/// What the game reads about rep races.
namespace kinetra::server {

Reply listReceivedChallenges(const Call& call);
/// One challenge if the query names one, or else the player's running races and unanswered challenges to
/// others.
Reply showChallenges(const Call& call);
Reply listEndedChallenges(const Call& call);

} // namespace kinetra::server
