#include "server/http/Listener.h"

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
struct DescriptorGuard {
    static constexpr rlim_t reserve = 64;

    restinio::ip_blocker::inspection_result_t inspect(const restinio::ip_blocker::incoming_info_t&) noexcept
    {
        // A new descriptor takes the lowest free number, so all below it are in use.
        const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (lowestFree < 0)
            return restinio::ip_blocker::deny();
        ::close(lowestFree);

        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        return lowestFree + reserve < limit.rlim_cur ? restinio::ip_blocker::allow()
                                                     : restinio::ip_blocker::deny();
    }
};

struct HttpTraits : restinio::default_traits_t {
    using ip_blocker_t = DescriptorGuard;
};

struct HttpsTraits : restinio::default_tls_traits_t {
    using ip_blocker_t = DescriptorGuard;
};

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
    case Status::Unavailable: break;
    }
    return restinio::status_service_unavailable();
}

QByteArray bytes(std::string_view text)
{
    return QByteArrayView(text).toByteArray();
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
        // Only sign-up, login and deletion look at the sender, and spelling an address out takes time.
        .peer = header.method() == restinio::http_method_post()
                    ? bytes(incoming.remote_endpoint().address().to_string())
                    : QByteArray(),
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

asio::ssl::context tlsContext(const Options& options)
{
    asio::ssl::context context(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    context.use_certificate_chain_file(options.tlsCertificate.toStdString());
    context.use_private_key_file(options.tlsKey.toStdString(), asio::ssl::context::pem);
    if (SSL_CTX_check_private_key(context.native_handle()) != 1)
        throw std::runtime_error("the key is not the certificate's");
    return context;
}

template <class Traits>
class RunningListener final : public Listener {
public:
    RunningListener(const Options& options, Serve serve)
        : m_context(options.networkThreads),
          m_server(restinio::external_io_context(m_context), settings(options, std::move(serve)))
    {
        m_server.open_sync();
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
            .socket_options_setter([](auto& socket) { socket.set_option(asio::ip::tcp::no_delay(true)); })
            .ip_blocker(std::make_shared<DescriptorGuard>())
            .incoming_http_msg_limits(requestLimits())
            .read_next_http_message_timelimit(options.patience)
            .write_http_response_timelimit(options.patience)
            .handle_request_timeout(60s)
            .request_handler([serve = std::move(serve)](const restinio::request_handle_t& incoming) {
                serve(toRequest(*incoming), [incoming](const Reply& reply) { send(*incoming, reply); });
                return restinio::request_accepted();
            });
        if constexpr (std::is_same_v<Traits, HttpsTraits>)
            settings.tls_context(tlsContext(options));
        return settings;
    }

    // These end in reverse: the threads are joined, the port closes, and the connections go with the context.
    quint16 m_port = 0;
    asio::io_context m_context;
    restinio::http_server_t<Traits> m_server;
    std::vector<std::jthread> m_threads;
};

} // namespace

Result<std::unique_ptr<Listener>, QString> Listener::open(const Options& options, Serve serve)
{
    try {
        if (options.tlsCertificate.isEmpty())
            return {std::make_unique<RunningListener<HttpTraits>>(options, std::move(serve))};
        return {std::make_unique<RunningListener<HttpsTraits>>(options, std::move(serve))};
    } catch (const std::exception& failure) {
        return QString("Cannot listen on %1, port %2: %3")
            .arg(options.address, QString::number(options.port), failure.what());
    }
}

} // namespace kinetra::server
