/*
 * Ties the record to the life of its scene: it is loaded on waking, and saved on loss of focus
 * and, if changed since, at the stop. Level and gems are also uploaded when focus is lost.
 */
#include "save/SaveData.h"

#include "platform/Settings.h"
#include "platform/Speaker.h"
#include "record/Resets.h"
#include "save/WebApi.h"

namespace kinetra {

SaveData::SaveData(Scene& scene) : Component(scene), m_file(platform().settings.dataDir) {}

void SaveData::LoadFromJson()
{
    if (auto loaded = m_file.load())
        Data = std::move(*loaded);
}

void SaveData::SaveToJson()
{
    // Remembered only after a successful save, so that a failed one leaves the record unsaved and
    // stop() tries again.
    if (m_file.save(Data, now()))
        m_saved = Data;
}

void SaveData::ResetEverything()
{
    Data = LevelData();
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
}

} // namespace kinetra
