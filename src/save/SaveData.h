#pragma once

#include "core/Json.h"
#include "engine/Component.h"
#include "record/LevelData.h"
#include "save/SaveFile.h"

namespace kinetra {

/// Owns the scene's record. The file is the only carrier of state from one scene to the next.
class SaveData : public Component {
    KINETRA_COMPONENT

public:
    struct userUpdate {
        QString ID;
        QString Level;
        QString Gems;
        KINETRA_FIELDS(ID, Level, Gems)
    };

    explicit SaveData(Scene& scene);

    LevelData Data;

    /// Leaves `Data` as it is if the file is missing or does not read.
    void LoadFromJson();
    void SaveToJson();
    /// Whether this scene has saved `Data` as it is now.
    bool isSaved() const { return m_saved == Data; }

    /// A new record. Neither reset saves.
    void ResetEverything();
    /// The failure penalty.
    void ResetData();

    /// Publishes the level and the gems.
    Routine UpdateUser();

protected:
    void wake() override;
    void focusLost() override;
    void pointerPressed() override;
    void stop() override;

private:
    SaveFile m_file;
    /// What the file is known to hold.
    std::optional<LevelData> m_saved;
};

} // namespace kinetra
