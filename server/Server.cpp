#include "server/Server.h"

#include "server/api/Routes.h"
#include "server/http/Listener.h"
#include "server/storage/Schema.h"
#include "server/storage/WorkerPool.h"

#include <QCoreApplication>

#include <sodium.h>

namespace kinetra::server {

namespace {

// Beyond these, a request would wait so long that a prompt refusal serves the player better.
constexpr int waitingPerPasswordThread = 64;
constexpr int waitingPasswordsPerSender = 8;
// So that one address cannot fill a queue that everybody shares.
constexpr int waitingPerSender = 64;

// Also for a sender with too much waiting: the game reads a 429 as a limit of the player's own, and behind a
// proxy the sender is everybody.
Reply busy()
{
    return Refusal{Status::Unavailable, "The server is busy."}.reply();
}

std::optional<QString> faultIn(const Options& options)
{
    if (options.apiToken.isEmpty())
        return "No API token is set.";
    if (options.database.isEmpty())
        return "No database is named.";
    if (options.tlsCertificate.isEmpty() != options.tlsKey.isEmpty())
        return "HTTPS needs both a certificate and its key.";
    if (std::min({options.networkThreads, options.readingThreads, options.passwordThreads}) < 1)
        return "Each kind of work needs at least one thread.";
    return std::nullopt;
}

} // namespace

struct Server::Machinery {
    explicit Machinery(Options given)
        : options(std::move(given)), store(options.database),
          readers(store, {.threads = options.readingThreads, .waitingPerSender = waitingPerSender}),
          writer(store, {.threads = 1, .waitingPerSender = waitingPerSender}),
          passwordWorkers(store, {.threads = options.passwordThreads,
                                  .waitingPerThread = waitingPerPasswordThread,
                                  .waitingPerSender = waitingPasswordsPerSender})
    {
    }

    // The workers reply through the listener's connections, so they must end before it does. All close first,
    // so that none takes on new work while another is being waited for.
    ~Machinery()
    {
        const std::array pools{&readers, &writer, &passwordWorkers};
        std::ranges::for_each(pools, &WorkerPool::close);
        std::ranges::for_each(pools, &WorkerPool::stop);
    }

    void serve(Request request, Respond respond)
    {
        const auto found = findRoute(request);
        if (!found)
            return respond(found.error().reply());

        const Route& route = **found;
        if (route.work == Work::Instant)
            return respond(answer(route, request, options, nullptr));
        const QDeadlineTimer deadline(options.workTime);
        if (route.screen)
            return screenFor(route, std::move(request), std::move(respond), deadline);
        submit(route, std::move(request), std::move(respond), deadline);
    }

    void submit(const Route& route, Request request, Respond respond, QDeadlineTimer deadline)
    {
        const QByteArray sender = request.peer;
        enqueue(workersFor(route.work), sender, respond, deadline,
                [this, &route, request = std::move(request), respond](Database& database) {
                    respond(answer(route, request, options, &database));
                });
    }

    /// A crowd whose requests are refused takes no turn in the slow work's queue, where it could keep those
    /// out that would succeed.
    void screenFor(const Route& route, Request request, Respond respond, QDeadlineTimer deadline)
    {
        const QByteArray sender = request.peer;
        enqueue(workersFor(route.screenWork), sender, respond, deadline,
                [this, &route, request = std::move(request), respond, deadline](Database& database) mutable {
                    if (const Reply verdict = screen(route, request, options, database);
                        verdict.status != Status::Ok)
                        return respond(verdict);
                    submit(route, std::move(request), std::move(respond), deadline);
                });
    }

    static void enqueue(WorkerPool& workers, const QByteArray& sender, const Respond& respond,
                        QDeadlineTimer deadline, std::function<void(Database&)> run)
    {
        workers.submit({
            .run = std::move(run),
            .refuse = [respond] { respond(busy()); },
            .deadline = deadline,
            .sender = sender,
        });
    }

    WorkerPool& workersFor(Work work)
    {
        if (work == Work::Password)
            return passwordWorkers;
        return work == Work::Write ? writer : readers;
    }

    const Options options;
    Store store;
    WorkerPool readers;
    WorkerPool writer;
    WorkerPool passwordWorkers;
    std::unique_ptr<Listener> listener;
};

Result<std::unique_ptr<Server>, StartFailure> Server::start(Options options)
{
    using enum StartFailure::Cause;
    if (const auto fault = faultIn(options))
        return StartFailure{Setting, *fault};
    if (!QCoreApplication::instance() || sodium_init() < 0)
        return StartFailure{Surroundings, "The server's libraries are not ready."};

    auto machinery = std::make_unique<Machinery>(std::move(options));
    try {
        Database database(machinery->store);
        upgradeSchema(database);
    } catch (const StorageFailure& failure) {
        return StartFailure{failure.kind == StorageFailure::Kind::Unsuitable ? Setting : Surroundings,
                            "The database cannot be used: " + failure.message};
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
