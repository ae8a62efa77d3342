/*
 * Counts sent friend requests and decides whether a challenge may go out, with canStake as the
 * test of its wager.
 */
#include "social/rules/Friends.h"

namespace kinetra {

void countFriendRequest(LevelData& record)
{
    record.friendRequestsSent += 1;
}

bool canStake(const LevelData& record, int coins)
{
    return coins <= record.Money;
}

Result<Done, ChallengeRefusal> checkChallenge(const LevelData& record, int coins, int exercise)
{
    // The coins are checked first, so a challenge that fails both tests reports TooFewCoins.
    if (!canStake(record, coins))
        return ChallengeRefusal::TooFewCoins;
    if (exercise == 0)
        return ChallengeRefusal::NoExercise;
    return Done{};
}

} // namespace kinetra
