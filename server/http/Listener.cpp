#include "server/http/Listener.h"

#include "server/SparingLog.h"

#include <restinio/http_server.hpp>
#include <restinio/tls.hpp>

#include <fcntl.h>
#include <sys/resource.h>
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

/// RESTinio never accepts again once an accept has failed, so newcomers are turned away before the process
/// runs out of file descriptors.
class Doorkeeper {
public:
    explicit Doorkeeper(const Options& options)
        : m_reserve(64 + descriptorsPerDatabase * (options.readingThreads + options.passwordThreads))
    {
    }

    /// Throwing closes the connection. An `ip_blocker` is no way to do that: with one, RESTinio asks for the
    /// peer's address where it may not throw, and a peer that has reset ends the process.
    void operator()(restinio::socket_options_t& socket) const
    {
        if (!hasRoom()) {
            static SparingLog refusals;
            refusals.error("Too many connections are open, so a newcomer was turned away");
            throw std::runtime_error("too many connections");
        }
        socket.set_option(asio::ip::tcp::no_delay(true));
    }

private:
    static constexpr rlim_t descriptorsPerDatabase = 3;

    bool hasRoom() const
    {
        // A new descriptor takes the lowest free number, so all below it are in use.
        const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (lowestFree < 0)
            return false;
        ::close(lowestFree);

        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        return lowestFree + m_reserve < limit.rlim_cur;
    }

    rlim_t m_reserve;
};

using HttpTraits = restinio::default_traits_t;

/// A type of our own, by which RESTinio finds the handshake below.
struct HttpsTraits : restinio::default_tls_traits_t {};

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
    const auto strand = connection.get_executor();
    asio::dispatch(strand, [=, &socket, owner = connection.shared_from_this()] {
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
    case Status::TooManyRequests: return restinio::status_too_many_requests();
    case Status::NameTaken: return restinio::status_internal_server_error();
    case Status::InDoubt: return restinio::status_gateway_time_out();
    case Status::Unavailable: break;
    }
    return restinio::status_service_unavailable();
}

QByteArray bytes(std::string_view text)
{
    return QByteArrayView(text).toByteArray();
}

/// Whoever has one IPv6 address has its whole /64 network, so that counts as one sender.
QByteArray senderAt(const asio::ip::address& address)
{
    if (address.is_v4() || address.to_v6().is_v4_mapped())
        return bytes(address.to_string());
    auto network = address.to_v6().to_bytes();
    std::fill(network.begin() + 8, network.end(), 0);
    return bytes(asio::ip::address_v6(network).to_string());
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
        .peer = senderAt(incoming.remote_endpoint().address()),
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

asio::ssl::context tlsContext(const Options& options, std::chrono::milliseconds* patience)
{
    asio::ssl::context context(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    SSL_CTX_set_ex_data(context.native_handle(), patienceSlot(), patience);
    context.use_certificate_chain_file(options.tlsCertificate.toStdString());
    context.use_private_key_file(options.tlsKey.toStdString(), asio::ssl::context::pem);
    if (SSL_CTX_check_private_key(context.native_handle()) != 1)
        throw std::runtime_error("the key is not the certificate's");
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

private:
    restinio::server_settings_t<Traits> settings(const Options& options, Serve serve)
    {
        restinio::server_settings_t<Traits> settings;
        const auto address = asio::ip::make_address(options.address.toStdString());
        settings.address(address)
            .protocol(address.is_v6() ? asio::ip::tcp::v6() : asio::ip::tcp::v4())
            .port(options.port)
            .acceptor_post_bind_hook([this](asio::ip::tcp::acceptor& acceptor) {
                m_port = acceptor.local_endpoint().port();
                // A browser that the game opens must not inherit the port.
                fcntl(acceptor.native_handle(), F_SETFD, FD_CLOEXEC);
            })
            .socket_options_setter(Doorkeeper(options))
            .incoming_http_msg_limits(requestLimits())
            .read_next_http_message_timelimit(options.patience)
            .write_http_response_timelimit(options.patience)
            .handle_request_timeout(60s)
            .request_handler([this, serve = std::move(serve), refusesWebPages = options.refusesWebPages](
                                 const restinio::request_handle_t& incoming) {
                // A reply from within this handler would enter RESTinio's code while it is between two
                // requests, where it aborts, or drops the next one.
                const auto respond = [this, incoming](const Reply& reply) {
                    asio::post(m_context, [incoming, reply] { send(*incoming, reply); });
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
    } catch (const PortUnavailable& failure) {
        return explain(StartFailure::Cause::Surroundings, failure);
    } catch (const std::exception& failure) {
        return explain(StartFailure::Cause::Setting, failure);
    }
}

} // namespace kinetra::server
