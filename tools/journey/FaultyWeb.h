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

    struct Faults {
        /// Each strikes once, at the next request for its script.
        QHash<QByteArray, Fault> next;
        /// Gets at every other reply before the game does. The line is as in "GET friends.php".
        std::function<void(const QByteArray& line, WebReply&)> tamper = [](const QByteArray&, WebReply&) {};
    };

    FaultyWeb(WebClient& real, Faults& faults) : m_real(real), m_faults(faults) {}

    void send(const WebRequest& request, Callback onReply) override
    {
        const QByteArray script = request.target.split('?').first().mid(QByteArrayView("/kinetra/").size());
        if (!m_faults.next.contains(script)) {
            const QByteArray line = request.method + ' ' + script;
            return m_real.send(request, [onReply, line, tamper = m_faults.tamper](WebReply reply) {
                tamper(line, reply);
                onReply(std::move(reply));
            });
        }

        const Fault fault = m_faults.next.take(script);
        const auto answer = [onReply, fault](const WebReply& = {}) { onReply(fault.reply); };
        if (fault.delivered)
            m_real.send(request, answer);
        else
            QTimer::singleShot(0, [answer] { answer(); });
    }

    void forgetLogin() override { m_real.forgetLogin(); }
    QString serverIdentity() const override { return m_real.serverIdentity(); }

private:
    WebClient& m_real;
    Faults& m_faults;
};

} // namespace kinetra::journey
