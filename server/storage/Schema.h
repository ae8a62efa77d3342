#pragma once

#include "server/storage/Database.h"

namespace kinetra::server {

/// Creates the tables, or brings them up to date. Fails on a database that a newer server has upgraded.
void upgradeSchema(Database& database);

} // namespace kinetra::server
