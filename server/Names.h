#pragma once

#include <QString>

namespace kinetra::server {

/// Names that differ only in case, in their encoding or in blanks at their ends are one name.
QString nameKey(const QString& name);

/// What a name looks like, whatever its case: names that pass for each other have the same one, by Unicode's
/// table of confusable characters. It may be longer than the name. Throws `std::runtime_error` if ICU fails.
QString lookalikeKey(const QString& name);

} // namespace kinetra::server
