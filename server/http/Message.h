#pragma once

#include <QByteArray>

#include <functional>
#include <string_view>

namespace kinetra::server {

enum class Status {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    Conflict = 409,
    UnsupportedMediaType = 415,
    TooManyRequests = 429,
    /// The game reads 500 as a taken name or a wrong login, so the server's own troubles answer 503.
    NameTaken = 500,
    Unavailable = 503,
    /// The database failed while it was committing, so the write may have happened or not.
    InDoubt = 504,
};

/// Where a request comes from. Whoever has one IPv6 address has its whole network of 64 bits, and a customer
/// often one of 56.
struct Sender {
    /// An IPv4 address, or an IPv6 network of 64 bits. The shares of connections and queues count it as one.
    QByteArray address;
    /// The IPv4 address again, or the IPv6 network of 56 bits around the other. The shares take turns between
    /// these, and the limits of logins and new accounts count it as one address, as one customer may hold
    /// all 256 networks of 64 bits in it.
    QByteArray network;
};

struct Request {
    std::string_view method;
    QByteArray path;
    QByteArray query;
    QByteArray body;
    QByteArray authorization;
    QByteArray cookies;
    QByteArray contentType;
    Sender sender;
};

struct Reply {
    static constexpr const char* plainText = "text/plain; charset=utf-8";

    QByteArray body = "{}";
    Status status = Status::Ok;
    const char* contentType = "application/json";
    QByteArray setCookie;
};

/// Why a request is turned down. Thrown by an endpoint, it also undoes whatever the endpoint has written.
struct Refusal {
    Status status;
    QByteArray reason;

    Reply reply() const { return {reason, status, Reply::plainText}; }
};

/// Sends a request's reply. It may be called on any thread.
using Respond = std::function<void(Reply)>;

} // namespace kinetra::server
