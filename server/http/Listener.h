#pragma once

#include "core/Result.h"
#include "server/Options.h"
#include "server/http/Message.h"

#include <memory>

namespace kinetra::server {

/// Speaks HTTP or HTTPS on a port, on threads of its own, and hands over each complete request.
class Listener {
public:
    /// Runs on a network thread, so it must not block.
    using Serve = std::function<void(Request, Respond)>;

    static Result<std::unique_ptr<Listener>, StartFailure> open(const Options& options, Serve serve);

    /// No `Respond` may outlive the listener.
    virtual ~Listener() = default;

    virtual quint16 port() const = 0;

    /// Takes no new connection from now on. Those that are open are served for as long as the listener lives.
    virtual void closePort() = 0;
};

} // namespace kinetra::server
