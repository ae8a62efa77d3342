#pragma once

#include "core/Random.h"

// Ways of trying to break the game. Each makes `count` attempts, and throws a `journey::Failure` if it
// succeeds, or if a long run has not reached what it is for.
namespace kinetra::soak {

/// Presses whatever can be pressed, among jumps of the clock, losses of focus, restarts and a failing
/// network.
void pressAtRandom(int count, Random& random);

/// Plays the scenes that talk to the server, with its replies mutated.
void mutateReplies(int count, Random& random);

/// Sends the server mutated requests, none of which may change anything if it is refused.
void mutateRequests(int count, Random& random);

/// Starts scenes on mutated save files, some with their screens. No file may be lost.
void mutateSaves(int count, Random& random);

/// Kills a process that is saving, or fills its disk. The file must hold the old record or the new.
void killWhileSaving(int count, Random& random);

/// Trains on `count` days in a row around New Year, in the time zone of TZ, at any hour. The streak must
/// hold.
void trainDaily(int count, Random& random);

/// Has two players send, answer, race and claim over a bad connection, among quits and kills. Their coins
/// must be what the server's races say, and the server must get every repetition.
void raceOverBadConnection(int count, Random& random);

} // namespace kinetra::soak
