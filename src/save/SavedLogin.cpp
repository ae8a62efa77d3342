/*
 * Keeps the login on the device: name and id among the preferences, the password in the secret
 * store.
 */
#include "save/SavedLogin.h"

#include "platform/KeyValueStore.h"
#include "platform/WebClient.h"

namespace kinetra {

QString SavedLogin::username() const
{
    return m_platform.preferences.get("Username");
}

QString SavedLogin::password() const
{
    return m_platform.secrets.get("Password");
}

QString SavedLogin::id() const
{
    return m_platform.preferences.get("ID");
}

void SavedLogin::storeCredentials(const QString& username, const QString& password) const
{
    m_platform.preferences.set("Username", username);
    m_platform.secrets.set("Password", password);
}

void SavedLogin::storeId(const QString& id) const
{
    m_platform.preferences.set("ID", id);
}

void SavedLogin::forgetCredentials() const
{
    // Empty texts stand for no login. The id stays, so a full sign-out must also call storeId()
    // with an empty one.
    storeCredentials({}, {});
    m_platform.web.forgetLogin();
}

} // namespace kinetra
