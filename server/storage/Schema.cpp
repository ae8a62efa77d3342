/*
 * Brings a database of either kind up to the newest schema by running, in order, the steps that it
 * lacks. The stored version is the number of steps done, so it is also the index of the next one.
 * The check, the steps and the new version numbers share one write transaction: a failure leaves
 * the old schema whole, and a second server that starts meanwhile waits, then finds the work done.
 * That transaction must end by the deadline of the `Database`, so a slow step can make the whole
 * upgrade fail.
 */
#include "server/storage/Schema.h"

#include "server/Names.h"

#include <iterator>

namespace kinetra::server {

namespace {

// Times are seconds since 1970, in UTC. {key} is a number that is never given out twice.
constexpr const char* firstVersion = R"(
    CREATE TABLE accounts (
        id {key},
        name TEXT NOT NULL,
        name_key TEXT NOT NULL UNIQUE,
        password_hash TEXT NOT NULL,
        anonymous INTEGER NOT NULL,
        level INTEGER NOT NULL DEFAULT 1,
        gems INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX accounts_by_standing ON accounts (level DESC, id);

    CREATE TABLE standing_groups (
        id {number} PRIMARY KEY,
        players INTEGER NOT NULL);

    CREATE TABLE logins (
        id {key},
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        cookie_hash TEXT NOT NULL UNIQUE);
    CREATE INDEX logins_by_account ON logins (account);

    CREATE TABLE wrong_logins (
        name_key TEXT NOT NULL,
        peer TEXT NOT NULL,
        tried_at BIGINT NOT NULL);
    CREATE INDEX wrong_logins_by_name ON wrong_logins (name_key);
    CREATE INDEX wrong_logins_by_time ON wrong_logins (tried_at);

    CREATE TABLE friendships (
        id {key},
        requester INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        addressee INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        requested_at BIGINT NOT NULL,
        accepted INTEGER NOT NULL DEFAULT 0,
        UNIQUE (requester, addressee));
    CREATE INDEX friendships_by_addressee ON friendships (addressee);

    CREATE TABLE challenges (
        id {key},
        requester INTEGER REFERENCES accounts ON DELETE SET NULL,
        addressee INTEGER REFERENCES accounts ON DELETE SET NULL,
        coins INTEGER NOT NULL,
        exercise INTEGER NOT NULL,
        minutes INTEGER NOT NULL,
        requested_at BIGINT NOT NULL,
        answered_at BIGINT,
        ends_at BIGINT,
        declined INTEGER NOT NULL DEFAULT 0,
        requester_count INTEGER NOT NULL DEFAULT 0,
        addressee_count INTEGER NOT NULL DEFAULT 0,
        requester_seen INTEGER NOT NULL DEFAULT 0,
        addressee_seen INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX challenges_by_requester ON challenges (requester, ends_at);
    CREATE INDEX challenges_by_addressee ON challenges (addressee, ends_at);

    CREATE TABLE event_scores (
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        event INTEGER NOT NULL,
        rating INTEGER NOT NULL,
        kills INTEGER NOT NULL,
        scored_at BIGINT NOT NULL,
        PRIMARY KEY (account, event));
    CREATE INDEX event_scores_by_standing ON event_scores (event, rating DESC, scored_at, account)
)";

// With the peer first and the time second, one peer's rows from a span of time lie side by side in
// the index.
constexpr const char* guessesBySender = "CREATE INDEX wrong_logins_by_peer ON wrong_logins (peer, tried_at)";

// These keep a player's lists quick however long their history is. The conditions are those of
// api/Challenges.h.
constexpr const char* openStakes = R"(
    CREATE INDEX challenges_owing_requester ON challenges (requester, ends_at)
        WHERE requester_seen = 0 AND requester_count >= addressee_count;
    CREATE INDEX challenges_owing_addressee ON challenges (addressee, ends_at)
        WHERE addressee_seen = 0 AND addressee_count >= requester_count;
    CREATE INDEX challenges_not_declined ON challenges (addressee, ends_at) WHERE declined = 0
)";

// A NOT NULL column added to a table that has rows needs a default. `fillLookalikes` replaces it
// in the same transaction.
constexpr const char* lookalikes = "ALTER TABLE accounts ADD COLUMN name_lookalike TEXT NOT NULL DEFAULT ''";

// Filled by position, not by name, so the order in KINETRA_FIELDS must be that of the columns in
// the SELECT below.
struct NamedAccount {
    qint64 id = 0;
    QString name;
    QString key;
    KINETRA_FIELDS(id, name, key)
};

/// Each account that there is gets its look-alike key, a batch at a time, since PostgreSQL answers each
/// statement only after a trip there and back.
void fillLookalikes(Database& database)
{
    // Each account binds two values, so a full batch binds 1000. A larger one must stay within the
    // databases' limits on parameters.
    constexpr int batch = 500;
    // Each round goes on after the last id seen. With ids 1 to 1200, the rounds start after 0,
    // 500, 1000 and 1200, and the fourth finds nothing.
    for (qint64 last = 0;;) {
        const auto accounts = database.rows<NamedAccount>(
            "SELECT id, name, name_key FROM accounts WHERE id > ? ORDER BY id LIMIT ?", {last, batch});
        // Also keeps the UPDATE below from being built with an empty VALUES list, which is a
        // syntax error.
        if (accounts.isEmpty())
            return;
        QVariantList values;
        for (const NamedAccount& account : accounts) {
            // Each account must add exactly two values, id then key, whichever branch supplies the
            // key. A missing one would shift all that follow.
            values << account.id;
            try {
                values << lookalikeKey(account.name);
            } catch (const std::runtime_error&) {
                // Its own key is a look-alike key too, though a poorer one.
                values << account.key;
            }
        }
        // Without the cast, PostgreSQL would take the bare parameter for text, which it will not
        // compare with a BIGINT id.
        const QStringList rows(accounts.size(), "(CAST(? AS BIGINT), ?)");
        // Both databases name the columns of a VALUES list column1 and column2. Full batches give
        // the same text, so they share one prepared statement.
        database.run("UPDATE accounts SET name_lookalike = fresh.column2 FROM (VALUES " + rows.join(", ") +
                         ") AS fresh WHERE accounts.id = fresh.column1",
                     values);
        // This is the highest id of the batch only because of ORDER BY; otherwise accounts could
        // be skipped.
        last = accounts.last().id;
    }
}

// The index comes after the keys, since building it once is quicker than keeping it up all along.
constexpr const char* signUpLimits = R"(
    CREATE INDEX accounts_by_lookalike ON accounts (name_lookalike);
    CREATE TABLE sign_ups (
        peer TEXT NOT NULL,
        signed_up_at BIGINT NOT NULL);
    CREATE INDEX sign_ups_by_peer ON sign_ups (peer, signed_up_at);
    CREATE INDEX sign_ups_by_time ON sign_ups (signed_up_at)
)";

struct Step {
    // May hold several statements, which are split at every semicolon, so none may stand inside a
    // literal or a trigger. The last statement goes without one, or a blank statement would follow
    // it.
    const char* sql;
    /// Whatever SQL alone cannot do, after it.
    void (*then)(Database&) = nullptr;
};

/// Each step leads from one version to the next. A released step never changes: add another.
constexpr Step steps[] = {
    {firstVersion}, {guessesBySender}, {openStakes}, {lookalikes, fillLookalikes}, {signUpLimits},
};

// SQLite allows AUTOINCREMENT only on a column declared exactly INTEGER PRIMARY KEY, while
// PostgreSQL needs BIGINT for 64 bits.
QString inDialect(QString sql, bool postgres)
{
    return sql
        .replace("{key}", postgres ? "BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY"
                                   : "INTEGER PRIMARY KEY AUTOINCREMENT")
        .replace("{number}", postgres ? "BIGINT" : "INTEGER");
}

} // namespace

void upgradeSchema(Database& database)
{
    database.write([&] {
        database.command("CREATE TABLE IF NOT EXISTS schema_versions (version INTEGER PRIMARY KEY)");
        // MAX over an empty table is NULL, which becomes 0, so a new database starts with the
        // first step. An aggregate gives a row even then, so there is a value to dereference.
        int version = *database.row<int>("SELECT COALESCE(MAX(version), 0) FROM schema_versions");
        // With five steps, 0 to 5 are accepted, and 5 leaves nothing to do.
        if (version < 0 || version > std::ssize(steps))
            throw StorageFailure{QString("its schema, version %1, needs a newer server").arg(version),
                                 StorageFailure::Kind::Unsuitable};

        while (version < std::ssize(steps)) {
            const Step& step = steps[version];
            // Qt's SQLite driver refuses a query of more than one statement.
            for (const QString& statement : inDialect(step.sql, database.isPostgres()).split(';'))
                database.command(statement);
            if (step.then)
                step.then(database);
            // Incremented first, so the first step records 1. From version 3, the loop runs
            // steps[3] and steps[4] and records 4 and 5.
            database.run("INSERT INTO schema_versions VALUES (?)", {++version});
        }
    });
}

} // namespace kinetra::server
