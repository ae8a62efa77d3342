/*
 * Lists the scenes in which the player plans the training and looks after the hero. The
 * controllers are independent of each other here: none is passed to another and no signals are
 * connected, so their order within a function carries no dependency.
 */
#include "app/SceneTable.h"
#include "app/Wiring.h"
#include "training/TrainingAdverts.h"
#include "training/hero/ProfileManager.h"
#include "training/hero/SpendPointsScript.h"
#include "training/plan/PlayerPrefrences.h"
#include "training/plan/RankCalcManager.h"
#include "training/plan/RestDayHandler.h"
#include "training/seasons/PumpkinCollectableScript.h"

namespace kinetra {
namespace {

void wireRestDays(Wiring& scene)
{
    scene.add<RestDayHandler>("picker");
}

void wireExercisePicker(Wiring& scene)
{
    // The rest day scene also has a "picker", of another type. A property name belongs to one
    // scene's QML file, so the two do not clash.
    scene.add<PlayerPrefrences>("picker");
}

void wireAssessment(Wiring& scene)
{
    scene.add<RankCalcManager>("assessment");
}

void wireStats(Wiring& scene)
{
    scene.add<SpendPointsScript>("points");
    // The home, stats and profile scenes each add their own pumpkin controller; the object is not
    // shared between them.
    scene.add<PumpkinCollectableScript>("pumpkin");
    scene.add<RewardedAdsResetPoints>("resetAdvert");
}

void wireProfile(Wiring& scene)
{
    scene.add<ProfileManager>("profile");
    scene.add<PumpkinCollectableScript>("pumpkin");
}

} // namespace

SceneTable trainingScenes()
{
    return {
        sceneEntry(SceneId::RestDayScene, "Training", wireRestDays),
        sceneEntry(SceneId::ExercisePickerScene, "Training", wireExercisePicker),
        sceneEntry(SceneId::RankAssessmentScene, "Training", wireAssessment),
        sceneEntry(SceneId::StatsScene, "Training", wireStats),
        sceneEntry(SceneId::ProfileScene, "Training", wireProfile),
    };
}

} // namespace kinetra
