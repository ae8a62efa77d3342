/*
 * Ties requests to accounts through a random secret that the browser holds as a cookie, while the
 * database keeps only its digest. A login stores the digest, and each later request is matched by
 * digesting its cookie again. The stricter lookups build on viewer and differ in what they refuse.
 */
#include "server/api/Logins.h"

#include "server/api/Secrets.h"

namespace kinetra::server {

namespace {

constexpr QByteArrayView cookiePrefix = "kinetra_login=";

/// The game logs in once and then plays for months, so a login ends only when newer ones push it out.
constexpr int loginsPerAccount = 10;

} // namespace

QByteArray issueCookie(const Call& call, int account)
{
    const QByteArray secret = newSecret();
    call.database->run("INSERT INTO logins (account, cookie_hash) VALUES (?, ?)", {account, digest(secret)});
    // Runs after the insert, so the new login is among those kept: an eleventh pushes out the one
    // with the lowest id.
    call.database->run("DELETE FROM logins WHERE account = ? AND id NOT IN"
                       " (SELECT id FROM logins WHERE account = ? ORDER BY id DESC LIMIT ?)",
                       {account, account, loginsPerAccount});

    // Browsers do not send a Secure cookie over plain HTTP, so without TLS the attribute would
    // lose the login.
    const bool secure = !call.options.tlsCertificate.isEmpty();
    return cookiePrefix.toByteArray() + secret + "; Path=/kinetra/; HttpOnly; SameSite=Strict" +
           (secure ? "; Secure" : "");
}

int viewer(const Call& call)
{
    for (const QByteArray& entry : call.request.cookies.split(';')) {
        if (const QByteArray cookie = entry.trimmed(); cookie.startsWith(cookiePrefix)) {
            // The first cookie of this name decides, even if its login is gone.
            const QString hash = digest(cookie.mid(cookiePrefix.size()));
            return call.database->row<int>("SELECT account FROM logins WHERE cookie_hash = ?", {hash})
                .value_or(nobody);
        }
    }
    return nobody;
}

int player(const Call& call)
{
    const int account = viewer(call);
    if (account == nobody)
        throw Refusal{Status::Unauthorized, "Log in first."};
    return account;
}

int namedPlayer(const Call& call, const char* field)
{
    // Comes first, so a request without a login gets 401, whatever the field holds.
    const int account = player(call);
    if (call.fields.number(field) != account)
        throw Refusal{Status::Forbidden, "That is another player's account."};
    return account;
}

int listOwner(const Call& call)
{
    return call.fields.isBlank("current_user_id") ? nobody : namedPlayer(call);
}

} // namespace kinetra::server
