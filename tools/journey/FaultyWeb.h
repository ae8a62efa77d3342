#pragma once

#include "platform/WebClient.h"

#include <QHash>
#include <QTimer>

namespace kinetra::journey {

/// Passes requests on to the real client, except those for which a journey has arranged something else.
class FaultyWeb final : public WebClient {
public:
    struct Fault {
        /// What the game gets in place of the server's reply.
        WebReply reply;
        /// Whether the server gets the request all the same.
        bool delivered = false;
    };
    /// Each fault strikes once, at the next request for its script.
    using Faults = QHash<QByteArray, Fault>;

    FaultyWeb(WebClient& real, Faults& faults) : m_real(real), m_faults(faults) {}

    void send(const WebRequest& request, Callback onReply) override
    {
        const QByteArray script = request.target.split('?').first().mid(qstrlen("/kinetra/"));
        if (!m_faults.contains(script))
            return m_real.send(request, std::move(onReply));

        const Fault fault = m_faults.take(script);
        const auto answer = [onReply, fault](const WebReply& = {}) { onReply(fault.reply); };
        if (fault.delivered)
            m_real.send(request, answer);
        else
            QTimer::singleShot(0, [answer] { answer(); });
    }

    void forgetLogin() override { m_real.forgetLogin(); }

private:
    WebClient& m_real;
    Faults& m_faults;
};

} // namespace kinetra::journey
