#pragma once

#include "core/Result.h"

#include <QFile>

#include <memory>

namespace kinetra {

/// Keeps other copies of the game out of a data folder for as long as it lives, or until the process dies.
class DataFolderLock {
public:
    enum class Refusal { NotWritable, InUse };

    /// Creates the folder if it is missing.
    static Result<DataFolderLock, Refusal> acquire(const QString& dataDir);

private:
    explicit DataFolderLock(std::unique_ptr<QFile> file) : m_file(std::move(file)) {}

    std::unique_ptr<QFile> m_file;
};

} // namespace kinetra
