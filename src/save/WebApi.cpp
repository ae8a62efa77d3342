/*
 * Builds the requests to the game's server and sends them through the platform's web client. Every
 * kind of request ends in send(), which returns a pending reply for the caller to await.
 */
#include "save/WebApi.h"

#include "core/Log.h"
#include "platform/Settings.h"

namespace kinetra {

Pending<WebReply> WebApi::get(const char* script, const QByteArrayList& query) const
{
    // Names and values alternate, so the list must have an even length: "id", "7" gives "?id=7".
    QByteArray target = script;
    for (qsizetype index = 0; index < query.size(); index += 2)
        target += (index == 0 ? '?' : '&') + query[index] + '=' + query[index + 1];
    return send({.method = "GET", .target = target});
}

Pending<WebReply> WebApi::post(const char* script, const QByteArray& body) const
{
    return send({"POST", script, {{"Content-Type", "application/json"}}, body});
}

Pending<WebReply> WebApi::write(const char* script, const QByteArray& body, const char* method) const
{
    return send({method,
                 script,
                 {{"Content-Type", "application/json"},
                  {"Authorization", "Bearer " + m_platform.settings.apiToken.toUtf8()},
                  {"Content-length", QByteArray::number(body.size())}},
                 body});
}

Pending<WebReply> WebApi::send(WebRequest request) const
{
    request.target.prepend("/kinetra/");
    // The receiver is taken before the request goes out, which ties the later answer to the
    // pending reply returned here.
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
    // Logs a failure as well, so callers need no check of their own.
    return succeeded(reply);
}

} // namespace kinetra
