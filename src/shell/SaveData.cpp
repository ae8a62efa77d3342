#include "shell/SaveData.h"

#include "engine/Scene.h"
#include "platform/Settings.h"
#include "platform/Speaker.h"
#include "record/Resets.h"
#include "shell/OwedPlanChange.h"
#include "shell/WagerKeys.h"
#include "shell/WebApi.h"

namespace kinetra {
namespace {

struct RecordHandover {
    LevelData record;
    SaveData::Sitting sitting;
    QString saveFailure;
};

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
        if (!moved->isEmpty())
            sitting.setAsideAs = *moved;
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
