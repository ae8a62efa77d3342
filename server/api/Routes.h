#pragma once

#include "server/api/Call.h"

namespace kinetra::server {

/// What an endpoint needs, which decides where it runs.
enum class Work {
    /// Nothing but the request: it runs on a network thread.
    Instant,
    /// One transaction. Writes wait for each other, so they have a thread apart from the reads'.
    Read,
    Write,
    /// Slow hashing, on threads of its own, so that logins hold up nothing else.
    Password,
};

struct Route {
    std::string_view method;
    QByteArrayView path;
    Work work;
    Reply (*endpoint)(const Call&);
};

Result<const Route*, Refusal> findRoute(const Request& request);

/// Runs the endpoint, and turns whatever goes wrong into a reply. Instant work needs no database.
Reply answer(const Route& route, const Request& request, const Options& options, Database* database);

} // namespace kinetra::server
