#include "server/Server.h"

#include "server/api/Routes.h"
#include "server/api/Time.h"
#include "server/http/Listener.h"
#include "server/storage/Schema.h"
#include "server/storage/WorkerPool.h"

#include <QCoreApplication>

#include <deque>

#include <sodium.h>

namespace kinetra::server {

namespace {

// Beyond these, a request would wait so long that a prompt refusal serves the player better.
constexpr int waitingPerPasswordThread = 64;
// A game has one or two requests waiting, and a password at most. These leave room for a household or a class
// behind one address, and four times as much for the networks of 64 bits in one of 56, so that no crowd of
// a few addresses fills a queue that everybody shares.
constexpr int waitingPerSender = 32;
constexpr int waitingPasswordsPerSender = 8;
constexpr int networksPerCustomer = 4;

WorkerPool::Size poolSize(int threads, int waitingPerThread, int perSender)
{
    return {.threads = threads,
            .waitingPerThread = waitingPerThread,
            .waitingPerSender = perSender,
            .waitingPerNetwork = networksPerCustomer * perSender};
}

/// The right logins that each address has made lately, so that a crowd cannot keep the password workers
/// busy with an account of its own. A login counts from its arrival, as a burst must not outrun the limit,
/// and stops counting unless it proves right. One process counts its own.
class LoginAllowance {
public:
    /// Counts a login, unless its address has made as many as it may lately.
    bool take(const QByteArray& address, qint64 now)
    {
        const std::scoped_lock lock(m_mutex);
        for (; !m_recent.empty() && m_recent.front().first <= now - memory; m_recent.pop_front())
            forget(m_recent.front().second);
        int& made = m_made[address];
        if (made >= perAddress)
            return false;
        ++made;
        m_recent.emplace_back(now, address);
        return true;
    }

    /// For a login that was wrong, or that was not weighed.
    void giveBack(const QByteArray& address)
    {
        const std::scoped_lock lock(m_mutex);
        const auto newest = std::ranges::find(m_recent.rbegin(), m_recent.rend(), address,
                                              &std::pair<qint64, QByteArray>::second);
        if (newest == m_recent.rend())
            return;
        forget(address);
        m_recent.erase(std::next(newest).base());
    }

private:
    // Enough for a class that logs in together behind one address.
    static constexpr qint64 memory = 5 * minute;
    static constexpr int perAddress = 50;

    void forget(const QByteArray& address)
    {
        if (--m_made[address] == 0)
            m_made.remove(address);
    }

    std::mutex m_mutex;
    std::deque<std::pair<qint64, QByteArray>> m_recent;
    QHash<QByteArray, int> m_made;
};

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
          readers(store,
                  poolSize(options.readingThreads, WorkerPool::Size{}.waitingPerThread, waitingPerSender)),
          writer(store, poolSize(1, WorkerPool::Size{}.waitingPerThread, waitingPerSender)),
          passwordWorkers(
              store, poolSize(options.passwordThreads, waitingPerPasswordThread, waitingPasswordsPerSender))
    {
    }

    // Newcomers are turned away at once, while the work under way is finished. The workers reply through the
    // listener's connections, so they must end before it does. All close first, so that none takes on new
    // work while another is being waited for, and the writer stops last, as the others' refusals undo with it
    // what their screens counted.
    ~Machinery()
    {
        if (listener)
            listener->closePort();
        const std::array pools{&passwordWorkers, &readers, &writer};
        std::ranges::for_each(pools, &WorkerPool::close);
        std::ranges::for_each(pools, &WorkerPool::stop);
    }

    void serve(Request request, Respond respond)
    {
        const auto found = findRoute(request);
        if (!found)
            return respond(found.error().reply());

        const Route& route = **found;
        if (route.countsLogins) {
            // As for the wrong guesses, an IPv6 network of 56 bits is one address.
            const QByteArray address = request.sender.network;
            if (!logins.take(address, options.now().toSecsSinceEpoch()))
                return respond(
                    Refusal{Status::TooManyRequests, "Too many logins from here. Try again in a few minutes."}
                        .reply());
            respond = [this, address, respond = std::move(respond)](const Reply& reply) {
                if (reply.status != Status::Ok)
                    logins.giveBack(address);
                respond(reply);
            };
        }
        if (route.work == Work::Instant)
            return respond(answer(route, request, options, nullptr));
        const QDeadlineTimer deadline(options.workTime);
        if (route.screen)
            return screenFor(route, std::move(request), std::move(respond), deadline);
        submit(route, std::move(request), std::move(respond), deadline);
    }

    void submit(const Route& route, Request request, Respond respond, QDeadlineTimer deadline)
    {
        const Sender sender = request.sender;
        // What the screen counted stands only for a request that the endpoint has answered for itself.
        const auto finish = [this, &route, request, respond](const Reply& reply) {
            respond(reply);
            if (route.release && reply.status == Status::Unavailable)
                takeBack(route, request);
        };
        enqueue(workersFor(route.work), sender, finish, deadline,
                [this, &route, request = std::move(request), finish](Database& database) {
                    finish(answer(route, request, options, &database));
                });
    }

    void takeBack(const Route& route, const Request& request)
    {
        writer.submit({
            .run = [this, &route,
                    request](Database& database) { release(route, request, options, database); },
            .refuse = [] {},
            .deadline = QDeadlineTimer(options.workTime),
            .sender = request.sender,
            .undoes = true,
        });
    }

    /// A crowd whose requests are refused takes no turn in the slow work's queue, where it could keep those
    /// out that would succeed.
    void screenFor(const Route& route, Request request, Respond respond, QDeadlineTimer deadline)
    {
        const Sender sender = request.sender;
        enqueue(workersFor(route.screenWork), sender, respond, deadline,
                [this, &route, request = std::move(request), respond, deadline](Database& database) mutable {
                    if (const Reply verdict = screen(route, request, options, database);
                        verdict.status != Status::Ok)
                        return respond(verdict);
                    submit(route, std::move(request), std::move(respond), deadline);
                });
    }

    static void enqueue(WorkerPool& workers, const Sender& sender, const Respond& respond,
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
    LoginAllowance logins;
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
