#pragma once

#include "server/Options.h"
#include "server/api/Fields.h"
#include "server/http/Message.h"
#include "server/storage/Database.h"

namespace kinetra::server {

/// All that an endpoint has to work with.
struct Call {
    const Request& request;
    /// The query of a GET, or the body of any other request.
    const Fields& fields;
    const Options& options;
    /// Seconds since 1970, in UTC.
    qint64 now;
    /// Null for instant work.
    Database* database;
};

template <class Record>
Reply jsonReply(const Record& record)
{
    return {kinetra::toJson(record)};
}

} // namespace kinetra::server
