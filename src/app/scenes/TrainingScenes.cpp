#include "app/SceneTable.h"
#include "app/Wiring.h"
#include "training/PlayerPrefrences.h"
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
    scene.add<RewardedAdsResetPoints>("resetAdvert");
}

} // namespace

SceneTable trainingScenes()
{
    return {
        sceneEntry(SceneId::RestDayScene, "Training", wireRestDays),
        sceneEntry(SceneId::ExercisePickerScene, "Training", wireExercisePicker),
        sceneEntry(SceneId::RankAssessmentScene, "Training", wireAssessment),
        sceneEntry(SceneId::StatsScene, "Training", wireStats),
    };
}

} // namespace kinetra
