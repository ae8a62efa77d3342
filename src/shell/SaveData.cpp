#include "shell/SaveData.h"

#include "engine/Scene.h"
#include "platform/KeyValueStore.h"
#include "platform/Settings.h"
#include "platform/Speaker.h"
#include "record/Resets.h"
#include "shell/OwedPlanChange.h"
#include "shell/WagerKeys.h"
#include "shell/WebApi.h"

#include <QCryptographicHash>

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

QString joined(const QString& notes, const QString& more)
{
    QByteArrayList entries;
    for (const QString& list : {notes, more}) {
        if (const auto parsed = JsonValue::parse(list.toUtf8()); parsed && parsed->isArray()) {
            for (const JsonValue& entry : parsed->elements())
                entries << entry.dump();
        }
    }
    return QString::fromUtf8('[' + entries.join(',') + ']');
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
        const auto moved = m_file.setAside(now());
        if (!moved)
            return moved.error();
        if (!moved->isEmpty()) {
            sitting.setAsideAs = *moved;
            setNotesAside(*moved);
        }
    }
    return m_file.save(Data, now());
}

void SaveData::ResetEverything()
{
    Data = LevelData();
    OwedPlanChange(platform()).set(false);
    for (const char* key : {wagerKeys::notes, wagerKeys::change})
        platform().preferences.set(key, {});
}

void SaveData::setNotesAside(const QString& file)
{
    // The record that stands in for the hero has staked nothing, so it must neither settle nor drop the
    // hero's notes.
    KeyValueStore& preferences = platform().preferences;
    const QString notes = preferences.get(wagerKeys::notes);
    const QString change = preferences.get(wagerKeys::change);
    if ((notes.isEmpty() || notes == "[]") && change.isEmpty())
        return;
    QList<NotesAside> aside = notesAside(preferences);
    aside << NotesAside{fingerprintOf(file), notes, change};
    if (preferences.set(wagerKeys::aside, toJson(aside))) {
        preferences.set(wagerKeys::notes, {});
        preferences.set(wagerKeys::change, {});
    }
}

void SaveData::bringBackNotes()
{
    KeyValueStore& preferences = platform().preferences;
    QList<NotesAside> aside = notesAside(preferences);
    if (aside.isEmpty())
        return;
    const QString file = fingerprintOf(m_file.GetFilePath());
    const auto back = std::ranges::find(aside, file, &NotesAside::file);
    if (file.isEmpty() || back == aside.end() ||
        !preferences.set(wagerKeys::notes, joined(preferences.get(wagerKeys::notes), back->notes)))
        return;
    // `WagerBook` wakes after this, and finishes the change by the hero's balance.
    if (!back->change.isEmpty() && preferences.get(wagerKeys::change).isEmpty())
        preferences.set(wagerKeys::change, back->change);
    // Should this fail, the notes come back twice, and a note is settled only once however often it stands.
    aside.erase(back);
    preferences.set(wagerKeys::aside, toJson(aside));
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
    if (sitting.ownsFile)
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
