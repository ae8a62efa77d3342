/*
 * Turns the record into scrambled text and back, and looks after the file that holds it. Loading,
 * saving and setting aside all use the same trial read to learn whether the file is sound. They
 * differ in what they do with a failure: loading yields nothing, while the other two move the
 * damaged file out of the way.
 */
#include "shell/SaveFile.h"

#include "core/Log.h"
#include "record/StoredForm.h"

#include <QDir>
#include <QStringDecoder>

namespace kinetra {
namespace {

constexpr std::string_view keyWord = KINETRA_SAVE_KEY;
constexpr auto directoryName = "GameData";
constexpr auto fileName = "Player.json";

// Undoes a save in reverse order: bytes to text, then the unscrambling, then the stored form. An
// error from reading the bytes passes through with its kind, because the callers tell a missing
// file from a damaged one by it.
Result<StoredRecord, FileError> readRecord(const QString& path)
{
    const auto bytes = readFile(path);
    if (!bytes)
        return bytes.error();

    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Decoding runs only when the result becomes a QString. With auto here, the error check below
    // would come before any decoding. Being stateless, the decoder also reports a character cut
    // off at the end.
    const QString scrambled = decode(*bytes);
    if (decode.hasError())
        return FileError{FileError::Kind::Other, "the file is not UTF-8 text"};

    auto stored = fromStoredForm(SaveFile::EncryptDecrypt(scrambled).toUtf8());
    if (!stored)
        return FileError{FileError::Kind::Other, stored.error()};
    return std::move(*stored);
}

void logFailure(const FileError& failure, const QString& activity)
{
    if (failure.kind == FileError::Kind::Denied)
        log::error("Access to the file path is denied: " + failure.message);
    else
        log::error("An error occurred while " + activity + " data: " + failure.message);
}

} // namespace

QString SaveFile::GetFilePath() const
{
    const QDir folder(QDir(m_dataDir).filePath(directoryName));
    folder.mkpath(".");
    return folder.filePath(fileName);
}

std::optional<LevelData> SaveFile::load() const
{
    const QString path = GetFilePath();
    auto stored = readRecord(path);
    if (!stored) {
        if (stored.error().kind == FileError::Kind::Missing)
            log::warning("File does not exist at path: " + path);
        else
            logFailure(stored.error(), "loading");
        return std::nullopt;
    }
    // Mended values do not fail the load; the record is used with them and the log names the
    // fields.
    if (!stored->mended.isEmpty())
        log::warning("The save file held impossible values in: " + stored->mended.join(", "));
    return std::move(stored->record);
}

Result<Done, FileError> SaveFile::save(const LevelData& record, const QDateTime& now) const
{
    const QString path = GetFilePath();
    // A missing file fails this read as well, but setting it aside then succeeds with an empty
    // path, and the save goes on. If a damaged file cannot be moved, the save stops here rather
    // than write over it.
    if (!readRecord(path)) {
        if (const auto moved = setAside(now); !moved)
            return moved.error();
    }

    auto written = writeFile(path, EncryptDecrypt(QString::fromUtf8(toStoredForm(record))).toUtf8());
    if (!written)
        logFailure(written.error(), "saving");
    return written;
}

Result<QString, FileError> SaveFile::setAside(const QDateTime& now) const
{
    const QString path = GetFilePath();
    const auto present = readRecord(path);
    if (!present && present.error().kind == FileError::Kind::Missing)
        return QString();

    // A file that still reads gets the name "unread-", and one that fails for whatever reason
    // other than being missing gets "damaged-".
    auto moved = moveAside(path, (present ? "unread-" : "damaged-") + now.toString("yyyy-MM-dd-HHmmss"));
    if (moved)
        log::warning("The save file that could not be read was moved to " + *moved);
    else
        logFailure(moved.error(), "saving");
    return moved;
}

// The same call does both jobs, since a second XOR with the same key restores each unit. The key
// repeats along the text: with a key of 3 characters, units 0 to 4 meet characters 0, 1, 2, 0, 1.
// The key must not be empty, and files written with one key do not unscramble with another.
QString SaveFile::EncryptDecrypt(QString text)
{
    std::size_t position = 0;
    for (QChar& unit : text)
        unit = QChar(unit.unicode() ^ keyWord[position++ % keyWord.size()]);
    return text;
}

} // namespace kinetra
