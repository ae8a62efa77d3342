#include "shell/SaveData.h"

#include "engine/Scene.h"
#include "platform/KeyValueStore.h"
#include "platform/Settings.h"
#include "platform/Speaker.h"
#include "record/Resets.h"
#include "shell/OwedPlanChange.h"
#include "shell/Replies.h"
#include "shell/WagerKeys.h"
#include "shell/WebApi.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace kinetra {
namespace {

struct RecordHandover {
    LevelData record;
    SaveData::Sitting sitting;
    QString saveFailure;
};

/// Wager notes that wait for their hero's file to be the save again, with the change to them that a crash
/// may have cut short.
struct NotesAside {
    QString file;
    QString notes;
    QString change;
    KINETRA_FIELDS(file, notes, change)
};

QString fingerprintOf(const QString& path)
{
    const auto content = readFile(path);
    return content ? QString(QCryptographicHash::hash(*content, QCryptographicHash::Sha256).toHex())
                   : QString();
}

QList<NotesAside> notesAside(KeyValueStore& preferences)
{
    return readList<NotesAside>(preferences.get(wagerKeys::aside).toUtf8()).value_or(QList<NotesAside>());
}

} // namespace

SaveData::SaveData(Scene& scene) : Component(scene), m_file(platform().settings.dataDir) {}

void SaveData::LoadFromJson()
{
    if (!saveFailure->isEmpty())
        return;
    if (auto loaded = m_file.load()) {
        Data = std::move(*loaded);
        sitting.ownsFile = true;
    }
}

void SaveData::SaveToJson()
{
    const auto written = write();
    saveFailure = written ? QString() : written.error().message;
    if (written) {
        m_saved = Data;
        sitting.ownsFile = true;
    }
}

Result<Done, FileError> SaveData::write()
{
    if (!sitting.ownsFile) {
        // The notes go first, so that a crash between the two leaves them with the hero's file all the same.
        setNotesAside();
        const auto moved = m_file.setAside(now());
        if (!moved)
            return moved.error();
        if (!moved->isEmpty())
            sitting.setAsideAs = *moved;
    }
    return m_file.save(Data, now());
}

void SaveData::ResetEverything()
{
    Data = LevelData();
    OwedPlanChange(platform()).set(false);
    // A record that stands in for a hero that could not be read replaces only itself: the notes in use are
    // that hero's, and go aside with it.
    if (!sitting.ownsFile)
        setNotesAside();
    dropNotes();
}

void SaveData::setNotesAside()
{
    // The hero's notes, and a change that a crash cut short, stay with its file, so that the record
    // replacing it neither settles nor drops them.
    KeyValueStore& preferences = platform().preferences;
    const QString path = m_file.GetFilePath();
    const NotesAside hero{fingerprintOf(path), preferences.get(wagerKeys::notes),
                          preferences.get(wagerKeys::change)};
    if (hero.file.isEmpty()) {
        // A hero that cannot be read at all is moved aside all the same, and no file brings its notes back.
        if (QFileInfo::exists(path))
            dropNotes();
        return;
    }
    QList<NotesAside> aside = notesAside(preferences);
    // A file set aside before has its hero's notes there already: those in use since are a stand-in's, or
    // were dropped when the file was found again.
    if (std::ranges::find(aside, hero.file, &NotesAside::file) != aside.end())
        return dropNotes();
    // Kept even without notes: once the file is the save again, the notes then in use are not its hero's.
    aside << hero;
    if (preferences.set(wagerKeys::aside, toJson(aside)))
        dropNotes();
}

void SaveData::bringBackNotes()
{
    KeyValueStore& preferences = platform().preferences;
    QList<NotesAside> aside = notesAside(preferences);
    const QString file = aside.isEmpty() ? QString() : fingerprintOf(m_file.GetFilePath());
    const auto back = std::ranges::find(aside, file, &NotesAside::file);
    // A save that cannot be read has no fingerprint, and matches no entry, not even one that names no file.
    if (file.isEmpty() || back == aside.end())
        return;
    // The file is a hero whose notes are aside. Those in use were a record's that the file has replaced.
    if (!sitting.ownsFile)
        return dropNotes();
    // `WagerBook` wakes after this, and finishes the change by the hero's balance. Should the last write
    // fail, the notes come back again later as they are now, which settles nothing twice.
    if (preferences.set(wagerKeys::notes, back->notes) && preferences.set(wagerKeys::change, back->change)) {
        aside.erase(back);
        preferences.set(wagerKeys::aside, toJson(aside));
    }
}

void SaveData::dropNotes()
{
    for (const char* key : {wagerKeys::notes, wagerKeys::change})
        platform().preferences.set(key, {});
}

void SaveData::ResetData()
{
    applyFailurePenalty(Data, today());
}

Routine SaveData::UpdateUser()
{
    const userUpdate update{Data.playerID, QString::number(Data.Level), QString::number(Data.Gems)};
    uploaded(co_await WebApi(platform()).BearerJsonWrite("user-update.php", update, "PUT"));
}

void SaveData::wake()
{
    if (auto* before = std::any_cast<RecordHandover>(&scene().handover)) {
        Data = std::move(before->record);
        sitting = before->sitting;
        saveFailure = before->saveFailure;
    } else {
        sitting.day = today();
    }
    LoadFromJson();
    bringBackNotes();
}

void SaveData::focusLost()
{
    SaveToJson();
    UpdateUser();
}

void SaveData::pointerPressed()
{
    if (Data.Sound)
        platform().speaker.play("click");
}

void SaveData::stop()
{
    // The scene has run on behind the overlay since the switch saved, and may have earned something.
    if (m_saved != Data)
        SaveToJson();
    scene().handover = RecordHandover{Data, sitting, saveFailure};
}

} // namespace kinetra
