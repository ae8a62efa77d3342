#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QString>

namespace kinetra {

struct FileError {
    enum class Kind { Missing, Denied, Other };

    Kind kind;
    QString message;
};

/// Tries a few times, briefly apart, before it gives up on a file that is there but does not read.
Result<QByteArray, FileError> readFile(const QString& path);

/// Replaces the file by one that only its owner can read, and flushes it to the disk. Whatever goes wrong,
/// the path holds either the old content or the new.
Result<Done, FileError> writeFile(const QString& path, const QByteArray& content);

/// Removes the temporary files that writes to the path left behind when their process was killed midway.
/// Call it only while no other process may be writing there.
void removeLeftoversOf(const QString& path);

/// Renames the file to its own name with `label` added, never over another file, and yields the new path.
Result<QString, FileError> moveAside(const QString& path, const QString& label);

} // namespace kinetra
