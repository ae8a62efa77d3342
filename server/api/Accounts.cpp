#include "server/api/Accounts.h"

#include "server/api/Challenges.h"
#include "server/api/Logins.h"
#include "server/api/Secrets.h"
#include "server/api/Standings.h"
#include "server/api/Time.h"

#include <string_view>

namespace kinetra::server {

namespace {

constexpr int longestName = 32;

// One sender is stopped long before a name is, and a name's limit holds only senders that have guessed wrong
// at it themselves, so that strangers' guesses don't lock its owner out. Against a crowd of addresses, a
// name has a limit for everybody too.
constexpr qint64 wrongLoginMemory = 5 * minute;
constexpr int wrongLoginsPerPeerAndName = 5;
constexpr int wrongLoginsPerPeer = 25;
constexpr int wrongLoginsPerName = 50;
constexpr int wrongLoginsPerNameFromAnybody = 10 * wrongLoginsPerName;

struct Credentials {
    QString name;
    QString password;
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
    const auto isPrintable = [](char32_t character) {
        return QChar::isPrint(character) && character != QChar::LineSeparator &&
               character != QChar::ParagraphSeparator;
    };
    const auto characters = name.toUcs4();
    return !name.trimmed().isEmpty() && characters.size() <= longestName &&
           std::ranges::all_of(characters, isPrintable);
}

/// Unicode counts these as printable, yet they draw nothing, or a gap that passes for a blank.
bool isInvisible(char32_t character)
{
    constexpr std::pair<char32_t, char32_t> ranges[] = {
        {0x034F, 0x034F},   {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x2800, 0x2800},
        {0x2D7F, 0x2D7F},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFFA0, 0xFFA0},   {0xFFFC, 0xFFFC},
        {0x1107F, 0x1107F}, {0x16FE4, 0x16FE4}, {0x1D159, 0x1D159}, {0xE0100, 0xE01EF},
    };
    const auto holdsIt = [character](auto range) {
        return range.first <= character && character <= range.second;
    };
    return (QChar::isSpace(character) && character != U' ') || std::ranges::any_of(ranges, holdsIt);
}

/// Names that differ only in case, in their encoding or in blanks at their ends are one name.
QString nameKey(const QString& name)
{
    return name.normalized(QString::NormalizationForm_KC).toCaseFolded().trimmed();
}

/// A name of accents alone draws as next to nothing.
bool hasBaseCharacter(const QString& name)
{
    return std::ranges::any_of(name.toUcs4(), [](char32_t character) {
        return !QChar::isMark(character) && !QChar::isSpace(character);
    });
}

/// The Latin letter that a Cyrillic or Greek one passes for, or the character itself.
char32_t latinLookalike(char32_t character)
{
    // Spelled as numbers, since they look like the letters below them: Cyrillic capitals and small letters,
    // then Greek ones, and a dotless i.
    constexpr std::u32string_view lookalikes =
        U"\u0410\u0412\u0415\u0405\u0406\u0408\u041A\u041C\u041D\u041E\u0420\u0421\u0422\u0423\u0425\u04C0"
        U"\u0500"
        U"\u0430\u0435\u0455\u0456\u0458\u043E\u0440\u0441\u0443\u043A\u043C\u043F\u0445\u04BB\u04CF\u0501"
        U"\u051B\u051D"
        U"\u0391\u0392\u0395\u0396\u0397\u0399\u039A\u039C\u039D\u039F\u03A1\u03A4\u03A5\u03A7"
        U"\u03B1\u03B7\u03B9\u03BA\u03BD\u03BF\u03C1\u03C5\u03C7\u0131";
    constexpr std::u32string_view latin = U"ABESIJKMHOPCTYXID"
                                          U"aesijopcykmnxhldqw"
                                          U"ABEZHIKMNOPTYX"
                                          U"anikvopuxi";
    static_assert(lookalikes.size() == latin.size());
    const auto at = lookalikes.find(character);
    return at == std::u32string_view::npos ? character : latin[at];
}

/// The lists show these in place of a name, so no player may pass for one, not even with look-alike letters.
bool isReserved(const QString& name)
{
    QString latin;
    for (const char32_t character : name.normalized(QString::NormalizationForm_KC).toUcs4()) {
        const char32_t letter = latinLookalike(character);
        // Neither name has an i, a digit or an rn, so a capital I, a 1 or a bar can only stand for an l, a 0
        // for an o, and an rn for an m.
        constexpr std::u32string_view bars =
            U"I1|\u01C0\u0196\u05C0\u0661\u06F1\u07CA\u16C1\u2223\u2502\u2D4F\u4E28\uA4F2";
        if (bars.find(letter) != std::u32string_view::npos)
            latin += 'l';
        else
            latin += QChar::fromUcs4(letter == U'0' ? U'o' : letter);
    }
    return QStringList{"anonymous", "deleted player"}.contains(
        latin.toCaseFolded().replace("rn", "m").simplified());
}

std::optional<StoredPassword> storedPassword(Database& database, const QString& key)
{
    return database.row<StoredPassword>("SELECT id, password_hash FROM accounts WHERE name_key = ?", {key});
}

/// The account that the request's name and password open.
int verifiedAccount(const Call& call)
{
    const Credentials given = credentialsOf(call);
    if (!isValidName(given.name))
        throw wrongLogin();

    Database& database = *call.database;
    const QString key = nameKey(given.name);
    const QString peer = call.request.peer;
    const qint64 forgottenUntil = call.now - wrongLoginMemory;

    std::optional<StoredPassword> stored;
    database.read([&] {
        const auto guessers = database.rows<QString>(
            "SELECT peer FROM wrong_logins WHERE name_key = ? AND tried_at > ?", {key, forgottenUntil});
        const int guesses = *database.row<int>(
            "SELECT COUNT(*) FROM wrong_logins WHERE peer = ? AND tried_at > ?", {peer, forgottenUntil});
        const qsizetype ownGuesses = guessers.count(peer);
        if (ownGuesses >= wrongLoginsPerPeerAndName ||
            (ownGuesses > 0 && guessers.size() >= wrongLoginsPerName) ||
            guessers.size() >= wrongLoginsPerNameFromAnybody || guesses >= wrongLoginsPerPeer)
            throw Refusal{Status::TooManyRequests, "Too many wrong logins. Try again in a few minutes."};
        stored = storedPassword(database, key);
    });
    // An unknown name is refused sooner than a wrong password, which tells no more than sign-up does.
    if (stored && passwordMatches(given.password, stored->hash))
        return stored->account;

    database.write([&] {
        database.run("DELETE FROM wrong_logins WHERE tried_at <= ?", {forgottenUntil});
        database.run("INSERT INTO wrong_logins (name_key, peer, tried_at) VALUES (?, ?, ?)",
                     {key, peer, call.now});
    });
    throw wrongLogin();
}

void forgetWrongLogins(Database& database, const QString& key)
{
    database.run("DELETE FROM wrong_logins WHERE name_key = ?", {key});
}

} // namespace

Reply signUp(const Call& call)
{
    const Credentials given = credentialsOf(call);
    const bool anonymous = call.fields.flag("anonymous");
    // Only new names are held to these, so that an older account can still log in.
    const QString key = nameKey(given.name);
    if (!isValidName(given.name) || std::ranges::any_of(given.name.toUcs4(), isInvisible) ||
        !hasBaseCharacter(given.name))
        throw Refusal{Status::BadRequest, "A name is 1 to 32 visible characters."};
    if (isReserved(given.name))
        throw Refusal{Status::BadRequest, "That name is reserved."};

    const QString hash = hashPassword(given.password);
    Database& database = *call.database;
    database.write([&] {
        if (storedPassword(database, key))
            throw Refusal{Status::NameTaken, "That name is taken."};
        const auto standing =
            database.row<Standing>("INSERT INTO accounts (name, name_key, password_hash, anonymous)"
                                   " VALUES (?, ?, ?, ?) RETURNING id, level",
                                   {given.name, key, hash, int{anonymous}});
        enterStandings(database, *standing);
        // A newcomer may well have tried to log in before finding the sign-up button.
        forgetWrongLogins(database, key);
    });
    return {};
}

Reply logIn(const Call& call)
{
    const int account = verifiedAccount(call);
    Reply reply = jsonReply(PlayersID{account});
    call.database->write([&] {
        // The account may have been deleted while its password was being checked.
        if (!standingOf(*call.database, account))
            throw wrongLogin();
        reply.setCookie = issueCookie(call, account);
    });
    return reply;
}

Reply deleteAccount(const Call& call)
{
    Database& database = *call.database;
    int account = nobody;
    database.read([&] { account = namedPlayer(call); });
    if (verifiedAccount(call) != account)
        throw Refusal{Status::Forbidden, "That is another player's login."};

    database.write([&] {
        const auto standing = standingOf(database, account);
        if (!standing)
            throw wrongLogin();
        leaveStandings(database, *standing);
        leaveChallenges(call, account);
        forgetWrongLogins(database, nameKey(call.fields.text("username")));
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
