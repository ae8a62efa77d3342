#include "app/SceneTable.h"
#include "app/Wiring.h"
#include "training/PlayerPrefrences.h"
#include "training/ProfileManager.h"
#include "training/PumpkinCollectableScript.h"
#include "training/RankCalcManager.h"
#include "training/RestDayHandler.h"
#include "training/SpendPointsScript.h"
#include "training/TrainingAdverts.h"

namespace kinetra {
namespace {

void wireRestDays(Wiring& scene)
{
    scene.add<RestDayHandler>("picker");
}

void wireExercisePicker(Wiring& scene)
{
    scene.add<PlayerPrefrences>("picker");
}

void wireAssessment(Wiring& scene)
{
    scene.add<RankCalcManager>("assessment");
}

void wireStats(Wiring& scene)
{
    scene.add<SpendPointsScript>("points");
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
