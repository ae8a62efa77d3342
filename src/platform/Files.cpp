#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace kinetra {
namespace {

constexpr auto savingMark = ".saving-";

FileError errorOf(const QFileDevice& file)
{
    const bool denied = errno == EACCES || errno == EPERM || file.error() == QFile::PermissionsError;
    // After a write that fitted only in part, Qt knows of no reason.
    return {denied ? FileError::Kind::Denied : FileError::Kind::Other,
            errno != 0 ? qt_error_string(errno) : file.errorString()};
}

// A rename is only durable once the folder that lists the file has been flushed too.
void flushFolderOf(const QString& path)
{
    const int folder = ::open(QFile::encodeName(QFileInfo(path).path()), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

Result<QByteArray, FileError> readOnce(const QString& path)
{
    QFile file(path);
    errno = 0;
    if (!file.open(QFile::ReadOnly))
        return errno == ENOENT ? FileError{FileError::Kind::Missing, file.errorString()} : errorOf(file);
    QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        return errorOf(file);
    return content;
}

} // namespace

Result<QByteArray, FileError> readFile(const QString& path)
{
    // A disk or a network folder can fail a read once and then serve it, and a file given up on is a hero
    // set aside; a missing or forbidden file will not change within a moment.
    constexpr int tries = 3;
    for (int tried = 1;; ++tried) {
        auto content = readOnce(path);
        if (content || content.error().kind != FileError::Kind::Other || tried == tries)
            return content;
        QThread::msleep(100);
    }
}

Result<Done, FileError> writeFile(const QString& path, const QByteArray& content)
{
    // Written beside the file under a name that marks it as ours, so that what a kill leaves can be told
    // from a player's own copy. A link is followed, so that the file it names is replaced and not the link.
    const QFileInfo given(path);
    const QString target = given.isSymLink() && given.exists() ? given.canonicalFilePath() : path;
    QTemporaryFile file(target + savingMark + "XXXXXX");
    errno = 0;
    // A temporary file is only its owner's from the start.
    if (!file.open())
        return errorOf(file);

    errno = 0;
    if (file.write(content) != content.size() || !file.flush())
        return errorOf(file);
    if (::fsync(file.handle()) != 0 ||
        ::rename(QFile::encodeName(file.fileName()), QFile::encodeName(target)) != 0)
        return FileError{FileError::Kind::Other, qt_error_string(errno)};
    file.setAutoRemove(false);
    flushFolderOf(target);
    return Done{};
}

void removeLeftoversOf(const QString& path)
{
    const QFileInfo target(path);
    // Only ours are marked. Any other name beside the file may be a player's own copy.
    const QRegularExpression temporary('^' + QRegularExpression::escape(target.fileName() + savingMark) +
                                       "[A-Za-z0-9]{6}$");
    for (const QFileInfo& entry :
         QDir(target.path())
             .entryInfoList({target.fileName() + savingMark + '*'}, QDir::Files | QDir::NoSymLinks)) {
        if (temporary.match(entry.fileName()).hasMatch())
            QFile::remove(entry.filePath());
    }
}

Result<QString, FileError> moveAside(const QString& path, const QString& label)
{
    QString target = path + '.' + label;
    for (int attempt = 2; QFile::exists(target); ++attempt)
        target = QString("%1.%2-%3").arg(path, label).arg(attempt);

    if (::rename(QFile::encodeName(path), QFile::encodeName(target)) != 0)
        return FileError{FileError::Kind::Other, qt_error_string(errno)};
    flushFolderOf(path);
    return target;
}

} // namespace kinetra
