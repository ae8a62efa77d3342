/*
 * Builds the HTTP requests for the game's server and hands them to the platform's web client. The
 * public templates turn their arguments into bytes, `get`, `write` and `postRequest` shape the
 * request, and `send` ties it to the `Pending` that the caller awaits.
 */
#include "shell/WebApi.h"

#include "core/Log.h"
#include "platform/Settings.h"

namespace kinetra {
namespace {

QByteArray pathOf(const char* script)
{
    return QByteArray("/kinetra/") + script;
}

} // namespace

WebRequest WebApi::postRequest(const char* script, const QByteArray& body)
{
    return {"POST", pathOf(script), {{"Content-Type", "application/json"}}, body};
}

Pending<WebReply> WebApi::get(const char* script, const QByteArrayList& query) const
{
    QByteArray target = pathOf(script);
    // Keys and values arrive already encoded and in pairs: `id`, `7`, `page`, `2` becomes
    // `?id=7&page=2`.
    for (qsizetype index = 0; index < query.size(); index += 2)
        target += (index == 0 ? '?' : '&') + query[index] + '=' + query[index + 1];
    return send({.method = "GET", .target = target});
}

Pending<WebReply> WebApi::write(const char* script, const QByteArray& body, const char* method) const
{
    // The token is read from the settings for each write, so a new login counts from the next
    // request.
    return send({method,
                 pathOf(script),
                 {{"Content-Type", "application/json"},
                  {"Authorization", "Bearer " + m_platform.settings.apiToken.toUtf8()},
                  {"Content-length", QByteArray::number(body.size())}},
                 body});
}

Pending<WebReply> WebApi::send(const WebRequest& request) const
{
    Pending<WebReply> reply;
    m_platform.web.send(request, reply.receiver());
    return reply;
}

bool succeeded(const WebReply& reply)
{
    if (!reply.ok())
        log::warning("Error: " + reply.error);
    return reply.ok();
}

bool uploaded(const WebReply& reply)
{
    if (reply.ok())
        log::debug("Data Uploaded Successfully");
    return succeeded(reply);
}

} // namespace kinetra
