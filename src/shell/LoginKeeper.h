#pragma once

#include "engine/Component.h"
#include "platform/WebClient.h"

namespace kinetra {

/// Stands before the web client. When the server no longer knows the cookie, it logs in again with the saved
/// password and repeats the request, which a 401 has left without effect.
class LoginKeeper final : public QObject, public WebClient {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The game has one.")

    /// The player has to sign in again.
    KINETRA_CUE(loginLost)

public:
    explicit LoginKeeper(const Platform& platform);

    /// The same services, with this in place of the web client.
    const Platform& platform() const { return m_kept; }

    void send(const WebRequest& request, Callback onReply) override;
    void forgetLogin() override { m_direct.web.forgetLogin(); }
    QString serverIdentity() const override { return m_direct.web.serverIdentity(); }

private:
    struct Call {
        WebRequest request;
        Callback onReply;
        /// The saved id, and the number of logins so far, when it was sent.
        QString account;
        int logins = 0;
    };

    void forward(const WebRequest& request, Callback onReply);
    void recover(const Call& call, const WebReply& refusal);
    void loginAnswered(const WebReply& reply);
    void repeat(const Call& call, const WebReply& refusal);
    void giveUp(const Call& call, const WebReply& refusal);

    Platform m_direct;
    Platform m_kept;
    /// Requests that are refused together share one login.
    QList<std::pair<Call, WebReply>> m_waiting;
    int m_logins = 0;
    /// Until the player logs in. More tries would only lock the account, or push out its other logins.
    bool m_hopeless = false;
};

} // namespace kinetra
