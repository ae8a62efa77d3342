#include "server/api/Accounts.h"

#include "record/PlayerName.h"
#include "server/Names.h"
#include "server/api/Challenges.h"
#include "server/api/Logins.h"
#include "server/api/Secrets.h"
#include "server/api/Standings.h"
#include "server/api/Time.h"

#include <unicode/uchar.h>

namespace kinetra::server {

namespace {

// One sender is stopped long before a name is, and a name's limit holds only senders that have guessed wrong
// at it themselves, so that strangers' guesses don't lock its owner out. Against a crowd of addresses, a
// name has a limit for everybody too.
constexpr qint64 wrongLoginMemory = 5 * minute;
constexpr int wrongLoginsPerPeerAndName = 5;
constexpr int wrongLoginsPerPeer = 25;
constexpr int wrongLoginsPerName = 50;
constexpr int wrongLoginsPerNameFromAnybody = 10 * wrongLoginsPerName;

// Enough for a household or a class behind one address, and too few to fill the board with names.
constexpr qint64 signUpMemory = 5 * minute;
constexpr int signUpsPerPeer = 10;

struct Credentials {
    QString name;
    QString password;
};

struct NewAccount {
    Credentials credentials;
    bool anonymous = false;
    QString key;
    QString lookalike;
};

struct StoredPassword {
    int account = nobody;
    QString hash;
    KINETRA_FIELDS(account, hash)
};

struct PlayersID {
    int ID = 0;
    KINETRA_FIELDS(ID)
};

/// The sender as the limits count it: one customer may hold an IPv6 network of 56 bits, which has 256 of 64.
QString peerOf(const Call& call)
{
    return call.request.sender.network;
}

Refusal wrongLogin()
{
    return {Status::Unauthorized, "The name or the password is wrong."};
}

Credentials credentialsOf(const Call& call)
{
    Credentials given{call.fields.text("username"), call.fields.text("password")};
    if (given.name.isEmpty() || given.password.isEmpty())
        throw Refusal{Status::BadRequest, "A name and a password are needed."};
    return given;
}

bool isValidName(const QString& name)
{
    // What draws nothing is weighed at sign-up where it stands, as emoji and some scripts need joiners.
    const auto isPrintable = [](char32_t character) {
        return (QChar::isPrint(character) ||
                u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) &&
               character != QChar::LineSeparator && character != QChar::ParagraphSeparator;
    };
    const auto characters = name.toUcs4();
    return !name.trimmed().isEmpty() && fitsAName(name) && std::ranges::all_of(characters, isPrintable);
}

/// A name of accents alone draws as next to nothing.
bool hasBaseCharacter(const QString& name)
{
    return std::ranges::any_of(name.toUcs4(), [](char32_t character) {
        return !QChar::isMark(character) && !QChar::isSpace(character);
    });
}

/// The lists show these in place of a name, so no player may pass for one.
bool isReserved(const QString& lookalike)
{
    static const QStringList reserved{lookalikeKey("Anonymous"), lookalikeKey("Deleted player")};
    return reserved.contains(lookalike);
}

std::optional<StoredPassword> storedPassword(Database& database, const QString& key)
{
    return database.row<StoredPassword>("SELECT id, password_hash FROM accounts WHERE name_key = ?", {key});
}

/// The name that the request logs in with, whose key it returns, unless the sender may guess no more.
QString guessedName(const Call& call, const Credentials& given)
{
    if (!isValidName(given.name))
        throw wrongLogin();

    const QString key = nameKey(given.name);
    const QString peer = peerOf(call);
    const qint64 forgottenUntil = call.now - wrongLoginMemory;
    Database& database = *call.database;
    const auto guessers = database.rows<QString>(
        "SELECT peer FROM wrong_logins WHERE name_key = ? AND tried_at > ?", {key, forgottenUntil});
    const int guesses = *database.row<int>(
        "SELECT COUNT(*) FROM wrong_logins WHERE peer = ? AND tried_at > ?", {peer, forgottenUntil});
    const qsizetype ownGuesses = guessers.count(peer);
    if (ownGuesses >= wrongLoginsPerPeerAndName ||
        (ownGuesses > 0 && guessers.size() >= wrongLoginsPerName) ||
        guessers.size() >= wrongLoginsPerNameFromAnybody || guesses >= wrongLoginsPerPeer)
        throw Refusal{Status::TooManyRequests, "Too many wrong logins. Try again in a few minutes."};
    return key;
}

/// Counts a guess before its password is weighed, so that a burst is held to the limits as a sequence is.
/// A right password takes it back, and so does the server when it cannot weigh the password.
void reserveGuess(const Call& call, const Credentials& given)
{
    const QString key = guessedName(call, given);
    Database& database = *call.database;
    database.run("DELETE FROM wrong_logins WHERE tried_at <= ?", {call.now - wrongLoginMemory});
    database.run("INSERT INTO wrong_logins (name_key, peer, tried_at) VALUES (?, ?, ?)",
                 {key, peerOf(call), call.now});
}

void takeBackGuess(const Call& call, const QString& key)
{
    // The guesses of one sender at one name differ only in their times, so the newest stands for this one.
    static const QString takeBack = "DELETE FROM wrong_logins WHERE %1 IN (SELECT %1 FROM wrong_logins"
                                    " WHERE name_key = ? AND peer = ? ORDER BY tried_at DESC LIMIT 1)";
    Database& database = *call.database;
    database.run(takeBack.arg(database.isPostgres() ? "ctid" : "rowid"), {key, peerOf(call)});
}

/// The account that the request's name and password open. Its guess is for the caller to take back.
int verifiedAccount(const Call& call, const Credentials& given)
{
    Database& database = *call.database;
    std::optional<StoredPassword> stored;
    database.read([&] { stored = storedPassword(database, nameKey(given.name)); });
    // An unknown name is refused sooner than a wrong password, which tells no more than sign-up does.
    if (!stored || !passwordMatches(given.password, stored->hash))
        throw wrongLogin();
    return stored->account;
}

void forgetWrongLogins(Database& database, const QString& key)
{
    database.run("DELETE FROM wrong_logins WHERE name_key = ?", {key});
}

/// Only new names are held to these, so that an older account can still log in.
NewAccount newAccountOf(const Call& call)
{
    NewAccount account{credentialsOf(call), call.fields.flag("anonymous"), {}, {}};
    const QString& name = account.credentials.name;
    if (!isValidName(name) || !hasBaseCharacter(name) || holdsInvisible(name))
        throw Refusal{Status::BadRequest, "A name is 1 to 32 visible characters."};
    if (mayDeceive(name))
        throw Refusal{Status::BadRequest, "That name could pass for another."};
    account.key = nameKey(name);
    account.lookalike = lookalikeKey(name);
    if (isReserved(account.lookalike))
        throw Refusal{Status::BadRequest, "That name is reserved."};
    return account;
}

/// Refuses a name that is taken or looks like one that is, and a sender that has made too many accounts
/// lately. It runs again inside the write, as what the screen read may be stale by then.
void refuseSignUp(const Call& call, const NewAccount& account)
{
    Database& database = *call.database;
    // Older accounts may look alike, so the index of look-alikes is not unique.
    if (database.row<int>("SELECT 1 FROM accounts WHERE name_key = ? OR name_lookalike = ?",
                          {account.key, account.lookalike}))
        throw Refusal{Status::NameTaken, "That name is taken, or too like another player's."};
    const int recent = *database.row<int>("SELECT COUNT(*) FROM sign_ups WHERE peer = ? AND signed_up_at > ?",
                                          {peerOf(call), call.now - signUpMemory});
    if (recent >= signUpsPerPeer)
        throw Refusal{Status::TooManyRequests,
                      "Too many new accounts from here. Try again in a few minutes."};
}

} // namespace

Reply screenSignUp(const Call& call)
{
    refuseSignUp(call, newAccountOf(call));
    return {};
}

Reply signUp(const Call& call)
{
    const NewAccount account = newAccountOf(call);
    const QString hash = hashPassword(account.credentials.password);
    Database& database = *call.database;
    database.write([&] {
        refuseSignUp(call, account);
        const auto standing = database.row<Standing>(
            "INSERT INTO accounts (name, name_key, name_lookalike, password_hash, anonymous)"
            " VALUES (?, ?, ?, ?, ?) RETURNING id, level",
            {account.credentials.name, account.key, account.lookalike, hash, int{account.anonymous}});
        enterStandings(database, *standing);
        database.run("DELETE FROM sign_ups WHERE signed_up_at <= ?", {call.now - signUpMemory});
        database.run("INSERT INTO sign_ups (peer, signed_up_at) VALUES (?, ?)", {peerOf(call), call.now});
        // A newcomer may well have tried to log in before finding the sign-up button.
        forgetWrongLogins(database, account.key);
    });
    return {};
}

Reply screenLogIn(const Call& call)
{
    reserveGuess(call, credentialsOf(call));
    return {};
}

Reply releaseGuess(const Call& call)
{
    takeBackGuess(call, nameKey(credentialsOf(call).name));
    return {};
}

Reply logIn(const Call& call)
{
    const Credentials given = credentialsOf(call);
    const int account = verifiedAccount(call, given);
    Reply reply = jsonReply(PlayersID{account});
    call.database->write([&] {
        // The account may have been deleted while its password was being checked.
        if (!standingOf(*call.database, account))
            throw wrongLogin();
        takeBackGuess(call, nameKey(given.name));
        reply.setCookie = issueCookie(call, account);
    });
    return reply;
}

Reply screenDeletion(const Call& call)
{
    namedPlayer(call);
    reserveGuess(call, credentialsOf(call));
    return {};
}

Reply deleteAccount(const Call& call)
{
    Database& database = *call.database;
    int account = nobody;
    database.read([&] { account = namedPlayer(call); });
    const Credentials given = credentialsOf(call);
    // Its guess stands: a password that opens no account to delete is a guess like a wrong one, and taken
    // back it would let an address have passwords weighed without any limit.
    if (verifiedAccount(call, given) != account)
        throw Refusal{Status::Forbidden, "That is another player's login."};

    database.write([&] {
        const auto standing = standingOf(database, account);
        if (!standing)
            throw wrongLogin();
        leaveStandings(database, *standing);
        leaveChallenges(call, account);
        forgetWrongLogins(database, nameKey(given.name));
        // Its logins, friendships and event scores go with it.
        database.run("DELETE FROM accounts WHERE id = ?", {account});
    });
    return {};
}

Reply publishProgress(const Call& call)
{
    // Right after its first login the game does not know its id yet, but it does have the cookie.
    const int account = call.fields.isBlank("ID") ? player(call) : namedPlayer(call, "ID");
    const int level = call.fields.number("Level", 1, highestLevel);
    const int gems = call.fields.number("Gems");

    Database& database = *call.database;
    if (const Standing before = *standingOf(database, account); before.level != level) {
        leaveStandings(database, before);
        enterStandings(database, {account, level});
    }
    // Most uploads repeat the last one, and those need not touch the disk.
    database.run("UPDATE accounts SET level = ?, gems = ? WHERE id = ? AND (level <> ? OR gems <> ?)",
                 {level, gems, account, level, gems});
    return {};
}

} // namespace kinetra::server
