#pragma once

#include "platform/Files.h"
#include "record/LevelData.h"

#include <QDateTime>

#include <optional>

namespace kinetra {

/// The one file that holds the record. Failures are logged and never stop the game.
class SaveFile {
public:
    explicit SaveFile(QString dataDir) : m_dataDir(std::move(dataDir)) {}

    /// Creates the file's folder if it is missing.
    QString GetFilePath() const;

    /// None if the file is missing or does not read.
    std::optional<LevelData> load() const;

    /// A file that does not read is first moved aside under a name dated `now`, so that it can still be
    /// rescued.
    Result<Done, FileError> save(const LevelData& record, const QDateTime& now) const;

    /// Moves the file aside whether it reads or not. Yields its new path, which is empty if there was none.
    Result<QString, FileError> setAside(const QDateTime& now) const;

    /// Removes what saves left behind when their process was killed midway. Only for the game that holds the
    /// data folder.
    void removeLeftovers() const { removeLeftoversOf(GetFilePath()); }

    /// Scrambles a text, or unscrambles it. This deters casual editing and is no protection.
    static QString EncryptDecrypt(QString text);

private:
    QString m_dataDir;
};

} // namespace kinetra
