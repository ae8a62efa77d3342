#pragma once

#include <QString>

namespace kinetra::server {

/// Names that differ only in case, in their encoding or in blanks at their ends are one name.
QString nameKey(const QString& name);

/// What a name looks like, whatever its case: names that pass for each other have the same one, by Unicode's
/// table of confusable characters. It may be longer than the name. Throws `std::runtime_error` if ICU fails.
QString lookalikeKey(const QString& name);

/// Whether a new name holds a character that draws nothing where it stands: one that a font may ignore, a
/// blank other than the space, or a sign drawn blank, as U+2800. Within an emoji sequence that Unicode
/// recommends, U+FE0F, U+200D and the tags of a flag may stand; U+200C and U+200D after a virama, and U+200C
/// between letters that join across it, as IDNA lets them; U+200D between a letter and its virama; and
/// Mongolian's selectors after its letters. Throws `std::runtime_error` if ICU fails.
bool holdsInvisible(const QString& name);

/// Whether a new name may pass for another in a way that its look-alike key cannot show: a mark hidden by the
/// letter that it sits on, as the dot of an i, or the same mark twice on one letter; Latin with Cyrillic or
/// Greek, or with a script that is no longer in use; digits of two systems; small capitals, which pass for
/// capitals; or Arabic's presentation forms, which pass for the letters that a font joins into them. Any
/// other letter, mark, digit, sign or emoji of any script, and other scripts mixed, may deceive no more than
/// the key shows. Throws `std::runtime_error` if ICU fails.
bool mayDeceive(const QString& name);

} // namespace kinetra::server
