#pragma once

#include "core/Json.h"
#include "engine/Component.h"
#include "record/LevelData.h"
#include "shell/SaveFile.h"

namespace kinetra {

/// Owns the scene's record. The file carries it from one scene to the next; when the file fails, the scene
/// before hands its record over.
class SaveData : public Component {
    KINETRA_COMPONENT
    /// The system's reason why the latest save failed. Empty once one succeeds.
    KINETRA_SHOWN(QString, saveFailure)

public:
    struct userUpdate {
        QString ID;
        QString Level;
        QString Gems;
        KINETRA_FIELDS(ID, Level, Gems)
    };

    explicit SaveData(Scene& scene);

    LevelData Data;

    /// What lasts from scene to scene until the game is closed.
    struct Sitting {
        /// The date of the launch, or of the latest day that the home screen has started since.
        QDate day;
        /// The record was loaded from the file or has been saved to it, and so may replace it.
        bool ownsFile = false;
        /// Where the file went that could not be loaded at the launch.
        QString setAsideAs;
    } sitting;

    /// Leaves `Data` as it is if the file is missing, does not read, or is behind after a failed save.
    void LoadFromJson();
    void SaveToJson();
    /// Whether this scene has saved `Data` as it is now.
    bool isSaved() const { return m_saved == Data; }

    /// A new record, for a hero that replaces the last one, which takes its wager notes along. Neither reset
    /// saves.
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
    Result<Done, FileError> write();
    /// Keeps the wager notes with the hero whose file is about to be set aside.
    void setNotesAside();
    /// Gives the notes back to a hero whose file is the save again.
    void bringBackNotes();
    void dropNotes();

    SaveFile m_file;
    /// What the file is known to hold.
    std::optional<LevelData> m_saved;
};

} // namespace kinetra
