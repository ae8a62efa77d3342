#pragma once

#include "core/Result.h"
#include "server/Options.h"

#include <memory>

namespace kinetra::server {

/// The game's web API, served on threads of its own for as long as the object lives.
class Server {
public:
    /// Returns once the database is ready and the port is open. Qt's database drivers need a
    /// QCoreApplication, though not its event loop.
    static Result<std::unique_ptr<Server>, StartFailure> start(Options options);

    /// Takes no new connection, finishes the requests that are being worked on, refuses those that wait, and
    /// closes every connection.
    ~Server();

    quint16 port() const;

private:
    struct Machinery;
    explicit Server(std::unique_ptr<Machinery> machinery);

    std::unique_ptr<Machinery> m_machinery;
};

} // namespace kinetra::server
