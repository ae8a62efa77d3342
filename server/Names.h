#pragma once

#include <QString>

namespace kinetra::server {

/// Names that differ only in case, in their encoding or in blanks at their ends are one name.
QString nameKey(const QString& name);

/// What a name looks like, whatever its case: names that pass for each other have the same one, by Unicode's
/// table of confusable characters. It may be longer than the name. Throws `std::runtime_error` if ICU fails.
QString lookalikeKey(const QString& name);

/// Whether a new name may deceive in a way that its look-alike key cannot show: a mark hidden by the letter
/// that it sits on, as the dot of an i; a mark that draws nothing, or the same mark twice; a character
/// outside Unicode's recommended set for identifiers, the blank, ASCII and emoji aside; scripts mixed beyond
/// what real names mix; or digits of two systems. Throws `std::runtime_error` if ICU fails.
bool mayDeceive(const QString& name);

} // namespace kinetra::server
