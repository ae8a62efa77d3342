#pragma once

#include "platform/Platform.h"

#include <QString>

namespace kinetra {

/// The login that this device remembers. The password is kept with the secrets, never with the preferences.
class SavedLogin {
public:
    explicit SavedLogin(const Platform& platform) : m_platform(platform) {}

    QString username() const;
    /// Empty if it was chosen for another server, which is the only one that may see it.
    QString password() const;
    /// Empty for a guest.
    QString id() const;

    /// False if the login was made on another server than the game now talks to. A login saved before the
    /// server was noted counts as this server's until `keepToThisServer`.
    bool isForThisServer() const;
    /// Notes the server for a login saved without it, once a login with it has succeeded there, so that the
    /// password follows no later change of server.
    void keepToThisServer() const;

    void storeCredentials(const QString& username, const QString& password) const;
    void storeId(const QString& id) const;

    /// Forgets the name, the password and the server's cookie.
    void forgetCredentials() const;

private:
    const Platform& m_platform;
};

/// Names an account for what the device keeps on its behalf. Another server gives the same id to somebody
/// else.
QString accountOnServer(const QString& id, const Platform& platform);

} // namespace kinetra
