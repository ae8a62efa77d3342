#pragma once

#include "server/api/Call.h"

/// What changes a rep race. The coins stay in the players' own records, so every stake must end in a result
/// that somebody can claim, and claim only once.
namespace kinetra::server {

/// No list of challenges is longer. The game settles its coins by these lists, so what one player may have
/// open is kept well below this.
inline constexpr int challengesListed = 100;

/// What holds of a challenge while that side can still claim coins for it, once it has ended.
inline const QString requesterIsOwed = "requester_seen = 0 AND requester_count >= addressee_count";
inline const QString addresseeIsOwed = "addressee_seen = 0 AND addressee_count >= requester_count";

Reply sendChallenge(const Call& call);
Reply answerChallenge(const Call& call);
Reply uploadCount(const Call& call);
Reply markSeen(const Call& call);

/// Gives back the wagers of the unanswered challenges between two players who are friends no more.
void declineChallengesBetween(const Call& call, int one, int other);

/// Settles the challenges of an account that is about to be deleted, so that no opponent loses a stake.
void leaveChallenges(const Call& call, int account);

/// Refuses with 404 or 403 unless the challenge exists and the account is one of its sides.
void requireSideIn(Database& database, int challenge, int account);

} // namespace kinetra::server
