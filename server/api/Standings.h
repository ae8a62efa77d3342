#pragma once

#include "server/storage/Database.h"

/// Finds a player's place on the global board without counting everyone ahead.
///
/// Level and id make one number that sorts as the board does. Numbers that differ only in their last six
/// bits form a group, 64 neighbouring groups form a larger one, and so on up; the size of every group is
/// stored. Those ahead of a player are then at most 63 entries of each tier, however many players there are.
namespace kinetra::server {

inline constexpr int highestLevel = 1'000'000;

/// A higher level stands ahead, and among equal levels the older account.
struct Standing {
    int account = 0;
    int level = 0;
    KINETRA_FIELDS(account, level)
};

/// None if there is no such account.
std::optional<Standing> standingOf(Database& database, int account);

/// Whatever adds or removes an account, or changes its level, must say so in the same transaction.
void enterStandings(Database& database, Standing standing);
void leaveStandings(Database& database, Standing standing);

/// 1 for the leader.
int placeOf(Database& database, Standing standing);

} // namespace kinetra::server
