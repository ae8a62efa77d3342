/*
 * Spreads one login over two stores: the password goes to the secrets, and the name, the id and
 * the server to the preferences. The noted server decides whether the password is handed out; the
 * name and the id come back regardless.
 */
#include "shell/SavedLogin.h"

#include "platform/KeyValueStore.h"
#include "platform/WebClient.h"

namespace kinetra {

QString SavedLogin::username() const
{
    return m_platform.preferences.get("Username");
}

QString SavedLogin::password() const
{
    return isForThisServer() ? m_platform.secrets.get("Password") : QString();
}

QString SavedLogin::id() const
{
    return m_platform.preferences.get("ID");
}

bool SavedLogin::isForThisServer() const
{
    const QString server = m_platform.preferences.get("Server");
    return server.isEmpty() || server == m_platform.web.serverIdentity();
}

void SavedLogin::keepToThisServer() const
{
    // A server noted earlier stays, so this cannot bind an existing login to another server.
    if (m_platform.preferences.get("Server").isEmpty())
        m_platform.preferences.set("Server", m_platform.web.serverIdentity());
}

void SavedLogin::storeCredentials(const QString& username, const QString& password) const
{
    m_platform.preferences.set("Username", username);
    m_platform.secrets.set("Password", password);
    m_platform.preferences.set("Server", m_platform.web.serverIdentity());
}

void SavedLogin::storeId(const QString& id) const
{
    m_platform.preferences.set("ID", id);
}

void SavedLogin::forgetCredentials() const
{
    // Empty values replace the name and the password, while the current server is noted anew. The
    // id is left as it was.
    storeCredentials({}, {});
    m_platform.web.forgetLogin();
}

QString accountOnServer(const QString& id, const Platform& platform)
{
    // The id 17 on a server with the identity S becomes "17@S".
    return id + '@' + platform.web.serverIdentity();
}

} // namespace kinetra
