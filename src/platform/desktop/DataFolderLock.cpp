/*
 * Takes an exclusive flock on a file in the data folder without waiting for it, and hands the open
 * file to the returned object, since closing the file gives the lock up.
 */
#include "platform/desktop/DataFolderLock.h"

#include <QDir>

#include <sys/file.h>

namespace kinetra {

Result<DataFolderLock, DataFolderLock::Refusal> DataFolderLock::acquire(const QString& dataDir)
{
    auto file = std::make_unique<QFile>(dataDir + "/lock");
    if (!QDir().mkpath(dataDir) || !file->open(QFile::ReadWrite))
        return Refusal::NotWritable;
    if (::flock(file->handle(), LOCK_EX | LOCK_NB) != 0)
        return Refusal::InUse;
    return DataFolderLock(std::move(file));
}

} // namespace kinetra
