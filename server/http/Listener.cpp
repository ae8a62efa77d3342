#include "server/http/Listener.h"

#include "server/SparingLog.h"
#include "server/http/Crowd.h"

#include <QRandomGenerator>

#include <restinio/http_server.hpp>
#include <restinio/tls.hpp>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace kinetra::server {

namespace {

using namespace std::chrono_literals;

/// The game's longest request is a few hundred bytes. One that passes a limit has its connection closed.
restinio::incoming_http_msg_limits_t requestLimits()
{
    return restinio::incoming_http_msg_limits_t{}
        .max_url_size(1024)
        .max_field_count(64)
        .max_field_name_size(128)
        .max_field_value_size(4096)
        .max_body_size(4096);
}

/// A finished accept waits its turn behind the work of every open connection before the next one starts, so
/// with one at a time a server busy with a few thousand took some fifty newcomers a second. A turn lasts as
/// long as the connections that the descriptors allow take, so newcomers are taken in batches of one for
/// every 128 of those, up to 32, which keeps pace with many times that and spares a server with few
/// descriptors.
rlim_t acceptsAtOnce()
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    return std::clamp<rlim_t>(limit.rlim_cur / 128, 1, 32);
}

/// How many more file descriptors the process may open.
rlim_t freeDescriptors()
{
    // A new descriptor takes the lowest free number, so all below it are in use.
    const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (lowestFree < 0)
        return 0;
    ::close(lowestFree);

    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_cur > rlim_t(lowestFree) ? limit.rlim_cur - lowestFree : 0;
}

/// What the databases and the process's own files may need.
rlim_t sparedDescriptors(const Options& options)
{
    constexpr rlim_t descriptorsPerDatabase = 3;
    return 64 + descriptorsPerDatabase * (options.readingThreads + options.passwordThreads);
}

/// RESTinio never accepts again once an accept has failed, so newcomers are turned away before the process
/// runs out of file descriptors.
class Doorkeeper {
public:
    /// The connections accepted at one turn hold their descriptors before it sees them.
    explicit Doorkeeper(const Options& options) : m_reserve(sparedDescriptors(options) + acceptsAtOnce()) {}

    /// Throwing closes the connection. An `ip_blocker` is no way to do that: with one, RESTinio asks for the
    /// peer's address where it may not throw, and a peer that has reset ends the process.
    void operator()(restinio::socket_options_t& socket) const
    {
        if (freeDescriptors() <= m_reserve) {
            static SparingLog refusals;
            refusals.error("Too many connections are open, so a newcomer was turned away");
            throw std::runtime_error("too many connections");
        }
        socket.set_option(asio::ip::tcp::no_delay(true));
    }

private:
    rlim_t m_reserve;
};

QByteArray bytes(std::string_view text)
{
    return QByteArrayView(text).toByteArray();
}

QByteArray networkOf(const asio::ip::address_v6& address, int bits)
{
    auto network = address.to_bytes();
    std::fill(network.begin() + bits / 8, network.end(), 0);
    return bytes(asio::ip::address_v6(network).to_string());
}

Sender senderAt(const asio::ip::address& address)
{
    if (address.is_v4() || address.to_v6().is_v4_mapped())
        return {bytes(address.to_string()), bytes(address.to_string())};
    return {networkOf(address.to_v6(), 64), networkOf(address.to_v6(), 56)};
}

/// How the crowd knows a connection. RESTinio numbers the connections on whichever thread accepts them, with
/// no lock, so two accepted at once may share a number; with its peer's address and port, a number is one
/// connection's alone. The hash's seed is the process's secret, so that no peer can choose a port and an
/// address whose key another connection has, and so hold one that counts against no share.
quint64 crowdKey(restinio::connection_id_t number, const restinio::endpoint_t& peer)
{
    static const std::size_t seed = QRandomGenerator::system()->generate64();
    const asio::ip::address address = peer.address();
    const auto bytes = address.is_v4()
                           ? asio::ip::make_address_v6(asio::ip::v4_mapped, address.to_v4()).to_bytes()
                           : address.to_v6().to_bytes();
    return qHashMulti(seed, number, QByteArrayView(bytes.data(), qsizetype(bytes.size())), peer.port());
}

/// The crowd of a listener's connections. A service of its context, where each connection finds it.
class Attendance final : public asio::execution_context::service {
public:
    // NOLINTNEXTLINE(readability-identifier-naming): asio finds a service by this name.
    static inline asio::execution_context::id id;

    explicit Attendance(asio::execution_context& context) : service(context) {}

    /// Before the listener opens. The databases and the process's files take their share of the descriptors,
    /// and then the room ends before the doorkeeper would turn newcomers away.
    Crowd& open(const Options& options)
    {
        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        const rlim_t room =
            limit.rlim_cur -
            std::min(limit.rlim_cur, 2 * sparedDescriptors(options) + acceptsAtOnce() + Crowd::mostEnding);
        const int perSender = static_cast<int>(std::clamp<rlim_t>(room / 16, 1, mostPerSender));
        return crowd.emplace(
            Crowd::Shares{.perSender = perSender, .perNetwork = sendersPerCustomer * perSender},
            static_cast<int>(std::max<rlim_t>(room, 1)));
    }

    std::optional<Crowd> crowd;

private:
    /// A player needs a handful, and a reverse proxy or a school a few hundred.
    static constexpr rlim_t mostPerSender = 256;
    static constexpr int sendersPerCustomer = 4;

    // The context shuts all its services down before it destroys any, so the connections' strands go while
    // their service is still there.
    void shutdown() override
    {
        if (crowd)
            crowd->forgetEnds();
    }
};

/// Lets a connection out of its crowd once it has closed.
class Departures {
public:
    explicit Departures(Crowd& crowd) : m_crowd(crowd) {}

    void state_changed(const restinio::connection_state::notice_t& notice) noexcept
    {
        if (restinio::holds_alternative<restinio::connection_state::closed_t>(notice.cause()))
            m_crowd.letOut(crowdKey(notice.connection_id(), notice.remote_endpoint()));
    }

private:
    Crowd& m_crowd;
};

/// Types of our own, by which RESTinio finds the preparations below.
struct HttpTraits : restinio::default_traits_t {
    using connection_state_listener_t = Departures;
};

struct HttpsTraits : restinio::default_tls_traits_t {
    using connection_state_listener_t = Departures;
};

/// Lets a new connection into its crowd, or closes it. Only then does it start.
template <class Traits, class Socket, class Start, class Fail>
void admit(Socket& socket, restinio::impl::connection_t<Traits>& connection, Start start, Fail fail)
{
    asio::error_code error;
    // A peer that has reset has no address any more.
    const auto peer = socket.lowest_layer().remote_endpoint(error);
    if (error)
        return fail(error);
    // Shutting the socket down ends the read that an idle connection waits in, and so the connection.
    const auto end = [strand = connection.get_executor(), &socket,
                      owner = std::weak_ptr(connection.shared_from_this())] {
        asio::post(strand, [&socket, owner] {
            asio::error_code ignored;
            if (const auto alive = owner.lock())
                socket.lowest_layer().shutdown(asio::socket_base::shutdown_both, ignored);
        });
    };
    Crowd& crowd =
        *asio::use_service<Attendance>(asio::query(connection.get_executor(), asio::execution::context))
             .crowd;
    const quint64 key = crowdKey(connection.connection_id(), peer);
    switch (crowd.letIn(key, senderAt(peer.address()), end)) {
    case Crowd::Admission::In: break;
    case Crowd::Admission::InPlaceOfAnother: {
        static SparingLog displacements;
        displacements.error("All connections were in use, so one of the address that held the most was"
                            " closed for a newcomer");
        break;
    }
    case Crowd::Admission::OverShare: {
        static SparingLog refusals;
        refusals.error("An address holds as many connections as one may, so another from it was turned away");
        return fail(asio::error::connection_refused);
    }
    case Crowd::Admission::NoRoom: {
        static SparingLog refusals;
        refusals.error("All connections are in use, and none by an address that holds many more, so a"
                       " newcomer was turned away");
        return fail(asio::error::connection_refused);
    }
    }
    try {
        start();
    } catch (...) {
        // RESTinio then drops the connection without closing it.
        crowd.letOut(key);
        throw;
    }
}

template <class StartReading, class Fail>
void prepare_connection_and_start_read(asio::ip::tcp::socket& socket,
                                       restinio::impl::connection_t<HttpTraits>& connection,
                                       StartReading startReading, Fail fail)
{
    admit(socket, connection, startReading, fail);
}

/// Where a TLS context keeps a pointer to the patience with a handshake.
int patienceSlot()
{
    static const int slot = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return slot;
}

/// Takes the place of RESTinio's own handshake, which waits for ever.
template <class StartReading, class Fail>
void prepare_connection_and_start_read(restinio::tls_socket_t& socket,
                                       restinio::impl::connection_t<HttpsTraits>& connection,
                                       StartReading startReading, Fail fail)
{
    const SSL_CTX* context = SSL_get_SSL_CTX(socket.asio_ssl_stream().native_handle());
    const auto patience =
        *static_cast<const std::chrono::milliseconds*>(SSL_CTX_get_ex_data(context, patienceSlot()));

    // All of it runs on the connection's strand, and each handler keeps the connection and its socket alive.
    // A handshake under way counts among the sender's connections, since it holds a descriptor too.
    const auto strand = connection.get_executor();
    asio::dispatch(strand, [=, &socket, &connection, owner = connection.shared_from_this()] {
        const auto shakeHands = [=, &socket] {
            const auto timer = std::make_shared<asio::steady_timer>(strand, patience);
            timer->async_wait([&socket, owner](asio::error_code error) {
                if (!error)
                    socket.close(error);
            });
            const auto finish = [timer, owner, startReading, fail](const asio::error_code& error) {
                timer->cancel();
                if (error)
                    fail(error);
                else
                    startReading();
            };
            socket.async_handshake(asio::ssl::stream_base::server, asio::bind_executor(strand, finish));
        };
        admit(socket, connection, shakeHands, fail);
    });
}

restinio::http_status_line_t statusLine(Status status)
{
    switch (status) {
    case Status::Ok: return restinio::status_ok();
    case Status::BadRequest: return restinio::status_bad_request();
    case Status::Unauthorized: return restinio::status_unauthorized();
    case Status::Forbidden: return restinio::status_forbidden();
    case Status::NotFound: return restinio::status_not_found();
    case Status::MethodNotAllowed: return restinio::status_method_not_allowed();
    case Status::Conflict: return restinio::status_conflict();
    case Status::UnsupportedMediaType: return restinio::status_unsupported_media_type();
    case Status::TooManyRequests: return restinio::status_too_many_requests();
    case Status::NameTaken: return restinio::status_internal_server_error();
    case Status::InDoubt: return restinio::status_gateway_time_out();
    case Status::Unavailable: break;
    }
    return restinio::status_service_unavailable();
}

/// Any page can have a browser post to a local port, and read the reply by pointing its own name there.
bool isFromWebPage(const restinio::http_request_header_t& header)
{
    const std::string_view host = header.opt_value_of(restinio::http_field::host).value_or("localhost");
    const std::string_view name = host.substr(0, host.find(':'));
    return header.has_field("Origin") || (name != "localhost" && name != "127.0.0.1");
}

Request toRequest(const restinio::request_t& incoming)
{
    const auto& header = incoming.header();
    const auto field = [&header](restinio::http_field name) {
        return bytes(header.opt_value_of(name).value_or(""));
    };
    return {
        .method = header.method().c_str(),
        .path = bytes(header.path()),
        .query = bytes(header.query()),
        .body = bytes(incoming.body()),
        .authorization = field(restinio::http_field::authorization),
        .cookies = field(restinio::http_field::cookie),
        .contentType = field(restinio::http_field::content_type),
        .sender = senderAt(incoming.remote_endpoint().address()),
    };
}

void send(restinio::request_t& incoming, const Reply& reply)
{
    auto response = incoming.create_response(statusLine(reply.status));
    response.append_header(restinio::http_field::content_type, reply.contentType);
    response.append_header(restinio::http_field::cache_control, "no-store");
    if (!reply.setCookie.isEmpty())
        response.append_header(restinio::http_field::set_cookie, reply.setCookie.toStdString());
    if (incoming.header().method() != restinio::http_method_head())
        response.set_body(reply.body.toStdString());
    response.done();
}

/// A setting that the listener cannot use, explained in full.
struct WrongSetting {
    QString message;
};

asio::ip::address addressOf(const Options& options)
{
    asio::error_code error;
    const auto address = asio::ip::make_address(options.address.toStdString(), error);
    if (error)
        throw WrongSetting{QString("Cannot listen on %1: an IP address is needed, such as 127.0.0.1 or ::")
                               .arg(options.address)};
    return address;
}

asio::ssl::context tlsContext(const Options& options, std::chrono::milliseconds* patience)
{
    asio::ssl::context context(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    SSL_CTX_set_ex_data(context.native_handle(), patienceSlot(), patience);
    const auto fail = [](const char* what, const QString& file, const asio::error_code& error) {
        throw WrongSetting{
            QString("Cannot read the %1 %2: %3").arg(what, file, QString::fromStdString(error.message()))};
    };
    asio::error_code error;
    context.use_certificate_chain_file(options.tlsCertificate.toStdString(), error);
    if (error)
        fail("certificate chain", options.tlsCertificate, error);
    context.use_private_key_file(options.tlsKey.toStdString(), asio::ssl::context::pem, error);
    if (error)
        fail("private key", options.tlsKey, error);
    if (SSL_CTX_check_private_key(context.native_handle()) != 1)
        throw WrongSetting{QString("The private key %1 is not that of the certificate %2")
                               .arg(options.tlsKey, options.tlsCertificate)};
    return context;
}

struct PortUnavailable : std::runtime_error {
    using runtime_error::runtime_error;
};

template <class Traits>
class RunningListener final : public Listener {
public:
    RunningListener(const Options& options, Serve serve)
        : m_patience(options.patience), m_context(options.networkThreads),
          m_server(restinio::external_io_context(m_context), settings(options, std::move(serve)))
    {
        try {
            m_server.open_sync();
        } catch (const std::exception& failure) {
            throw PortUnavailable(failure.what());
        }
        for (int count = 0; count < options.networkThreads; ++count)
            m_threads.emplace_back([this] { m_context.run(); });
    }

    // Stopping takes its turn in the queue, so that the replies already handed over still go out.
    ~RunningListener() override
    {
        asio::post(m_context, [this] { m_context.stop(); });
    }

    quint16 port() const override { return m_port; }

    // RESTinio would close the acceptor on one thread while another, done with a newcomer, starts the next
    // accept on it, and that may crash. A listening socket shut down takes no more, and wakes every accept
    // with an error, after which RESTinio starts none; the acceptor closes once the threads are gone.
    void closePort() override { ::shutdown(m_listening, SHUT_RDWR); }

private:
    restinio::server_settings_t<Traits> settings(const Options& options, Serve serve)
    {
        restinio::server_settings_t<Traits> settings;
        const auto address = addressOf(options);
        Crowd& crowd = asio::use_service<Attendance>(m_context).open(options);
        settings.address(address)
            .protocol(address.is_v6() ? asio::ip::tcp::v6() : asio::ip::tcp::v4())
            .port(options.port)
            .acceptor_post_bind_hook([this](asio::ip::tcp::acceptor& acceptor) {
                m_port = acceptor.local_endpoint().port();
                m_listening = acceptor.native_handle();
                // A browser that the game opens must not inherit the port.
                fcntl(acceptor.native_handle(), F_SETFD, FD_CLOEXEC);
            })
            .socket_options_setter(Doorkeeper(options))
            .concurrent_accepts_count(acceptsAtOnce())
            .connection_state_listener(std::make_shared<Departures>(crowd))
            .incoming_http_msg_limits(requestLimits())
            .read_next_http_message_timelimit(options.patience)
            .write_http_response_timelimit(options.patience)
            .handle_request_timeout(60s)
            .request_handler(
                [this, &crowd, serve = std::move(serve),
                 refusesWebPages = options.refusesWebPages](const restinio::request_handle_t& incoming) {
                    const quint64 key = crowdKey(incoming->connection_id(), incoming->remote_endpoint());
                    crowd.setBusy(key, true);
                    // A reply from within this handler would enter RESTinio's code while it is between two
                    // requests, where it aborts, or drops the next one.
                    const auto respond = [this, &crowd, incoming, key](const Reply& reply) {
                        asio::post(m_context, [&crowd, incoming, key, reply] {
                            send(*incoming, reply);
                            crowd.setBusy(key, false);
                        });
                    };
                    if (refusesWebPages && isFromWebPage(incoming->header()))
                        respond(Refusal{Status::Forbidden, "This server serves one game only."}.reply());
                    else
                        serve(toRequest(*incoming), respond);
                    return restinio::request_accepted();
                });
        if constexpr (std::is_same_v<Traits, HttpsTraits>)
            settings.tls_context(tlsContext(options, &m_patience));
        return settings;
    }

    // These end in reverse: the threads are joined, the port closes, and the connections go with the context.
    quint16 m_port = 0;
    int m_listening = -1;
    std::chrono::milliseconds m_patience;
    asio::io_context m_context;
    restinio::http_server_t<Traits> m_server;
    std::vector<std::jthread> m_threads;
};

} // namespace

Result<std::unique_ptr<Listener>, StartFailure> Listener::open(const Options& options, Serve serve)
{
    const auto explain = [&options](StartFailure::Cause cause, const std::exception& failure) {
        return StartFailure{cause, QString("Cannot listen on %1, port %2: %3")
                                       .arg(options.address, QString::number(options.port), failure.what())};
    };
    try {
        if (options.tlsCertificate.isEmpty())
            return {std::make_unique<RunningListener<HttpTraits>>(options, std::move(serve))};
        return {std::make_unique<RunningListener<HttpsTraits>>(options, std::move(serve))};
    } catch (const WrongSetting& wrong) {
        return StartFailure{StartFailure::Cause::Setting, wrong.message};
    } catch (const PortUnavailable& failure) {
        return explain(StartFailure::Cause::Surroundings, failure);
    } catch (const std::exception& failure) {
        return explain(StartFailure::Cause::Setting, failure);
    }
}

} // namespace kinetra::server
