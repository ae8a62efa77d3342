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

Result<QByteArray, FileError> readFile(const QString& path);

/// Replaces the file by one that only its owner can read, and flushes it to the disk. Whatever goes wrong,
/// the path holds either the old content or the new.
Result<Done, FileError> writeFile(const QString& path, const QByteArray& content);

/// Renames the file to its own name with `label` added, never over another file, and yields the new path.
Result<QString, FileError> moveAside(const QString& path, const QString& label);

} // namespace kinetra
