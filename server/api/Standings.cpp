/*
 * Counts the players ahead by adding up the sizes of whole groups, so that a place costs a few
 * short range scans. Entering and leaving adjust one group in each of eight tiers.
 */
#include "server/api/Standings.h"

namespace kinetra::server {

namespace {

// The stored group ids depend on these, and tools/benchmark-server fills its databases by them.
constexpr int bitsPerTier = 6;
constexpr int tiers = 8;
// The tier sits above the number: levels from 0 to 1,000,000 take 20 bits and the account 32, so
// the order stays below bit 52.
constexpr int tierShift = 56;

/// The ids of the groups that hold a standing, one in each tier.
QVariantList groupsOf(Standing standing)
{
    const qint64 order = qint64{highestLevel - standing.level} << 32 | standing.account;
    QVariantList groups;
    for (int tier = 1; tier <= tiers; ++tier)
        groups << (qint64{tier} << tierShift | order >> (tier * bitsPerTier));
    return groups;
}

qint64 firstSibling(qint64 id)
{
    // Clears the last six bits: 130 becomes 128.
    return id >> bitsPerTier << bitsPerTier;
}

QString forEachTier(const QString& sql, const QString& separator)
{
    return QStringList(tiers, sql).join(separator);
}

} // namespace

std::optional<Standing> standingOf(Database& database, int account)
{
    return database.row<Standing>("SELECT id, level FROM accounts WHERE id = ?", {account});
}

void enterStandings(Database& database, Standing standing)
{
    static const QString grow = "INSERT INTO standing_groups (id, players) VALUES " +
                                forEachTier("(?, 1)", ", ") +
                                " ON CONFLICT (id) DO UPDATE SET players = standing_groups.players + 1";
    database.run(grow, groupsOf(standing));
}

void leaveStandings(Database& database, Standing standing)
{
    static const QString inGroups = "id IN (" + forEachTier("?", ", ") + ")";
    const QVariantList groups = groupsOf(standing);
    // Must come before the update, which would bring a group of two down to one and have it
    // deleted with a player still inside.
    database.run("DELETE FROM standing_groups WHERE players = 1 AND " + inGroups, groups);
    database.run("UPDATE standing_groups SET players = players - 1 WHERE " + inGroups, groups);
}

int placeOf(Database& database, Standing standing)
{
    static const QString countAhead =
        "SELECT (SELECT COUNT(*) FROM accounts WHERE level = ? AND id >= ? AND id < ?) + " +
        forEachTier("(SELECT COALESCE(SUM(players), 0) FROM standing_groups WHERE id >= ? AND id < ?)",
                    " + ");

    // The values follow the order of the placeholders. For account 130 at the highest level, the
    // accounts give 128 and 129, and the first tier gives groups 0 and 1, which cover 0 to 127.
    QVariantList bounds{standing.level, firstSibling(standing.account), standing.account};
    for (const QVariant& group : groupsOf(standing))
        bounds << firstSibling(group.toLongLong()) << group;
    return *database.row<int>(countAhead, bounds) + 1;
}

} // namespace kinetra::server
