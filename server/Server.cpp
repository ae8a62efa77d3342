#include "server/Server.h"

#include "server/api/Routes.h"
#include "server/http/Listener.h"
#include "server/storage/Schema.h"
#include "server/storage/WorkerPool.h"

#include <QCoreApplication>

#include <sodium.h>

namespace kinetra::server {

namespace {

// Beyond these, a request would wait so long that a prompt 503 serves the player better.
constexpr int waitingPerDatabaseThread = 1024;
constexpr int waitingPerPasswordThread = 64;

} // namespace

struct Server::Machinery {
    explicit Machinery(Options given)
        : options(std::move(given)), store(options.database),
          databaseWorkers(store, options.databaseThreads, waitingPerDatabaseThread),
          passwordWorkers(store, options.passwordThreads, waitingPerPasswordThread)
    {
    }

    // The workers reply through the listener's connections, so they must end before it does.
    ~Machinery()
    {
        passwordWorkers.stop();
        databaseWorkers.stop();
    }

    void serve(Request request, Respond respond)
    {
        const auto found = findRoute(request);
        if (!found)
            return respond(found.error().reply());

        const Route& route = **found;
        if (route.work == Work::Instant)
            return respond(answer(route, request, options, nullptr));

        WorkerPool& workers = route.work == Work::Password ? passwordWorkers : databaseWorkers;
        workers.submit({
            .run = [this, &route, request = std::move(request),
                    respond](Database& database) { respond(answer(route, request, options, &database)); },
            .refuse =
                [respond] {
                    respond(Refusal{Status::Unavailable, "The server is busy."}.reply());
                },
        });
    }

    const Options options;
    Store store;
    WorkerPool databaseWorkers;
    WorkerPool passwordWorkers;
    std::unique_ptr<Listener> listener;
};

Result<std::unique_ptr<Server>, QString> Server::start(Options options)
{
    if (options.apiToken.isEmpty())
        return QString("No API token is set.");
    if (options.database.isEmpty())
        return QString("No database is named.");
    if (options.tlsCertificate.isEmpty() != options.tlsKey.isEmpty())
        return QString("HTTPS needs both a certificate and its key.");
    if (std::min({options.networkThreads, options.databaseThreads, options.passwordThreads}) < 1)
        return QString("Each kind of work needs at least one thread.");
    if (!QCoreApplication::instance() || sodium_init() < 0)
        return QString("The server's libraries are not ready.");

    auto machinery = std::make_unique<Machinery>(std::move(options));
    try {
        Database database(machinery->store);
        upgradeSchema(database);
    } catch (const StorageFailure& failure) {
        return "The database cannot be used: " + failure.message;
    }

    auto listener = Listener::open(machinery->options, std::bind_front(&Machinery::serve, machinery.get()));
    if (!listener)
        return listener.error();
    machinery->listener = std::move(*listener);
    return std::unique_ptr<Server>(new Server(std::move(machinery)));
}

Server::Server(std::unique_ptr<Machinery> machinery) : m_machinery(std::move(machinery)) {}

Server::~Server() = default;

quint16 Server::port() const
{
    return m_machinery->listener->port();
}

} // namespace kinetra::server
