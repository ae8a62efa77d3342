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
    using Endpoint = Reply (*)(const Call&);

    std::string_view method;
    QByteArrayView path;
    Work work;
    Endpoint endpoint;
    /// Work that comes first, and answers 200 unless it refuses the request, so that slow work is spent only
    /// on requests that may succeed.
    Endpoint screen = nullptr;
    Work screenWork = Work::Read;
    /// A write that undoes what the screen counted, for a request that passed it and is then answered 503.
    Endpoint release = nullptr;
    /// Right logins count toward the sender's allowance.
    bool countsLogins = false;
};

/// Refuses with 404 or 405, and with 415 a body that is not JSON.
Result<const Route*, Refusal> findRoute(const Request& request);

/// Runs the endpoint, and turns whatever goes wrong into a reply. Instant work needs no database.
Reply answer(const Route& route, const Request& request, const Options& options, Database* database);

/// Runs the route's screen in a transaction of its work.
Reply screen(const Route& route, const Request& request, const Options& options, Database& database);

/// Runs the route's release in a transaction for writing.
Reply release(const Route& route, const Request& request, const Options& options, Database& database);

} // namespace kinetra::server
