#pragma once

#include "core/Json.h"
#include "engine/Routine.h"
#include "platform/Platform.h"
#include "platform/WebClient.h"

namespace kinetra {

/// The three forms of request that the server takes. Each is sent at once; await the result for its reply:
///
///     const WebReply reply = co_await api().QueryGet("getuser.php", "id", id);
///
/// A request outlives its scene, and its reply is then dropped. Bodies are never logged: some hold a
/// password.
class WebApi {
public:
    explicit WebApi(const Platform& platform) : m_platform(platform) {}

    /// The query is given as key, value, key, value; a value is a text or an integer.
    template <class... Query>
    Pending<WebReply> QueryGet(const char* script, const Query&... query) const
    {
        static_assert(sizeof...(Query) % 2 == 0, "Each key needs a value.");
        return get(script, {encoded(query)...});
    }

    /// The record must have a name; see `Routine` for why.
    template <JsonRecord Record>
    Pending<WebReply> JsonPost(const char* script, const Record& record) const
    {
        return send(postRequest(script, toJson(record)));
    }
    template <JsonRecord Record>
    void JsonPost(const char*, const Record&&) const = delete;

    template <JsonRecord Record>
    Pending<WebReply> BearerJsonWrite(const char* script, const Record& record,
                                      const char* method = "PATCH") const
    {
        return write(script, toJson(record), method);
    }
    template <JsonRecord Record>
    void BearerJsonWrite(const char*, const Record&&, const char* = nullptr) const = delete;

    /// What `JsonPost` sends.
    static WebRequest postRequest(const char* script, const QByteArray& body);

private:
    static QByteArray encoded(const QString& value) { return value.toUtf8().toPercentEncoding(); }
    static QByteArray encoded(int value) { return QByteArray::number(value); }

    Pending<WebReply> get(const char* script, const QByteArrayList& query) const;
    Pending<WebReply> write(const char* script, const QByteArray& body, const char* method) const;
    Pending<WebReply> send(const WebRequest& request) const;

    const Platform& m_platform;
};

/// Logs "Error: " and the reason if the request failed, and says whether it succeeded.
bool succeeded(const WebReply& reply);

/// As `succeeded`, but logs a success too.
bool uploaded(const WebReply& reply);

} // namespace kinetra
