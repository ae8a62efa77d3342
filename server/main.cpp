/*
 * Turns the command line and one environment variable into options, starts the server with them,
 * and keeps the main thread waiting until a signal asks it to stop. Signals are blocked first, the
 * descriptor limit is raised next, and only then are the options read and the server started. A
 * failure at either of these last two steps ends in an exit code that tells a wrong setting from
 * other trouble. After a signal, the main thread tears everything down while a detached thread
 * counts the seconds it may take.
 */
#include "catalogue/Catalogue.h"
#include "server/Server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QThread>
#include <QUrl>

#include <sys/resource.h>

#include <csignal>
#include <future>
#include <iostream>
#include <thread>

using namespace kinetra;
using namespace kinetra::server;

namespace {

/// The systemd unit does not restart the server after this one.
constexpr int exitOnWrongSetting = 2;

Result<Options, QString> readOptions(const QCoreApplication& application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Serves Kinetra's accounts, friends, boards, shop and events.\n"
        "KINETRA_API_TOKEN must hold the token that the players' games are set up with.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {"listen", "The IP address and port (default 127.0.0.1:8080).", "address:port", "127.0.0.1:8080"},
        {"database", "Required: a SQLite file, made if missing, or a postgresql:// address.", "database"},
        {"tls-cert", "The certificate chain, for HTTPS.", "file"},
        {"tls-key", "The certificate's private key.", "file"},
        {"minimum-version", "Tell older games to update.", "version"},
        {"threads",
         "Threads for each of network, reading and passwords (default half the cores, at most 8). "
         "Writes always have one of their own.",
         "count", QString::number(std::clamp(QThread::idealThreadCount() / 2, 1, 8))},
    });
    // Unlike process(), parse() leaves the error to the caller, so a mistyped option ends with the
    // exit code of a wrong setting instead of Qt's own 1.
    if (!parser.parse(QCoreApplication::arguments()))
        return parser.errorText();
    // This answers --help and --version.
    parser.process(application);
    if (!parser.positionalArguments().isEmpty())
        return QString("Every argument needs its option; see --help.");

    Options options;
    // The leading slashes make QUrl read the text as host and port. [::]:8080 gives the host ::
    // without its brackets, and a missing port gives -1.
    const QUrl listen("//" + parser.value("listen"));
    if (listen.host().isEmpty() || listen.port() < 0)
        return QString("--listen takes an address and a port, such as 127.0.0.1:8080 or [::]:8080.");
    options.address = listen.host();
    options.port = listen.port();

    options.apiToken = qEnvironmentVariable("KINETRA_API_TOKEN");
    if (options.apiToken.isEmpty())
        return QString("KINETRA_API_TOKEN is not set.");

    options.minimumClientVersion = QVersionNumber::fromString(parser.value("minimum-version"));
    // Parsing stops at the first character that fits no version, so 1.2x becomes 1.2, differs from
    // what was typed and is refused. Without the option both sides are empty, which passes.
    if (options.minimumClientVersion.toString() != parser.value("minimum-version"))
        return QString("--minimum-version takes a version such as 1.2.0.");

    // Text that is no number becomes 0, which the range below refuses.
    const int threads = parser.value("threads").toInt();
    if (threads < 1 || threads > 64)
        return QString("--threads takes a number from 1 to 64.");
    options.networkThreads = options.readingThreads = options.passwordThreads = threads;

    options.database = parser.value("database");
    options.tlsCertificate = parser.value("tls-cert");
    options.tlsKey = parser.value("tls-key");
    options.goods = shopGoods(shippedCatalogue());
    return options;
}

/// Every connection takes a file descriptor, and the usual allowance is a mere thousand.
void raiseDescriptorLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // Only the soft limit moves, and never down: 1024 under a hard limit of 4096 becomes 4096,
    // while 100000 stays.
    limit.rlim_cur = std::max(limit.rlim_cur, std::min<rlim_t>(limit.rlim_max, 65536));
    setrlimit(RLIMIT_NOFILE, &limit);
}

/// Ready once SIGINT or SIGTERM has come. Call it before any thread starts, since they inherit the block that
/// keeps these signals for the one that waits.
std::future<void> stopSignal()
{
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::promise<void> signalled;
    std::future<void> signal = signalled.get_future();
    std::thread([stopSignals, signalled = std::move(signalled)]() mutable {
        int received = 0;
        sigwait(&stopSignals, &received);
        signalled.set_value();

        // Every request is over by now, so whatever still runs is stuck. All that was acknowledged is on
        // disk.
        std::this_thread::sleep_for(std::chrono::seconds(15));
        std::cerr << "kinetra-server: The database does not answer. Stopping without it.\n";
        // Ends the process without running destructors or exit handlers, which could wait for the
        // stuck work too.
        std::_Exit(EXIT_FAILURE);
    }).detach();
    return signal;
}

int failWith(const StartFailure& failure)
{
    std::cerr << "kinetra-server: " << failure.message.toStdString() << '\n';
    return failure.cause == StartFailure::Cause::Setting ? exitOnWrongSetting : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    const std::future<void> stop = stopSignal();
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(KINETRA_VERSION);
    // The listener derives its room and its batch of accepts from this limit as it opens: 1024
    // descriptors give 8 accepts at once, 65536 give 32.
    raiseDescriptorLimit();

    const auto options = readOptions(application);
    if (!options)
        return failWith({StartFailure::Cause::Setting, options.error()});
    const auto server = Server::start(*options);
    if (!server)
        return failWith(server.error());

    QUrl address;
    address.setScheme(options->tlsKey.isEmpty() ? "http" : "https");
    address.setHost(options->address);
    // Port 0 lets the system choose, so the port comes from the running server and not from the
    // options.
    address.setPort((*server)->port());
    std::cout << "Listening on " << address.toString().toStdString() << std::endl;

    stop.wait();
    // Returning destroys the server before the options and the application, and the 15 seconds are
    // already running.
    return EXIT_SUCCESS;
}
