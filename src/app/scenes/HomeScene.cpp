/*
 * Fills the home scene, where the day's quest, the hero's state, the chests and the adverts meet.
 * The order of the steps matters: the date and day controllers exist before anything is hooked to
 * them, the status before the quest, and the quest before the chests' connection and the advert
 * that takes it.
 */
#include "app/SceneTable.h"
#include "app/Wiring.h"
#include "items/ChestHandler.h"
#include "shell/CurrentTime.h"
#include "shell/MenuHandler.h"
#include "training/StatusManager.h"
#include "training/TrainingAdverts.h"
#include "training/TutorialController.h"
#include "training/hero/ExperienceManager.h"
#include "training/hero/HPMPManager.h"
#include "training/hero/MilestonesController.h"
#include "training/hero/STATS.h"
#include "training/quest/DailyTask.h"
#include "training/quest/DateWatch.h"
#include "training/quest/DayStarter.h"
#include "training/seasons/PumpkinCollectableScript.h"
#include "world/rules/SkillNodes.h"

namespace kinetra {
namespace {

void wireHome(Wiring& scene)
{
    auto& date = scene.addUnseen<DateWatch>();
    auto& day = scene.addUnseen<DayStarter>();
    // Lets the day starter answer whenever the loader asks its doorkeeper. The lambda holds a
    // reference, which is valid because the scene, not this function, owns the day starter.
    scene.sceneLoader().doorkeeper = [&day] { return day.admit(); };
    // The record is captured by reference from the save data and not through `scene`, which no
    // longer exists when the signal comes. As the context object, `day` also ends the connection
    // when it is destroyed.
    QObject::connect(&day, &DayStarter::maxManaReset, &day,
                     [&record = scene.gameData().Data] { reapplyStaminaNodes(record, shippedSkillNodes()); });

    scene.add<ExperienceManager>("experience");
    scene.add<HPMPManager>("pools");
    // The status comes first, since the quest's reward depends on the rebirth bonus that it sets.
    auto& status = scene.add<StatusManager>("status", scene.catalogue);
    // What the open key hunt offers can still be claimed after midnight.
    date.held = [&hunt = status.eventChallenges] { return *hunt.EventPopUp; };
    auto& quest = scene.add<DailyTask>("quest", status);
    scene.add<MilestonesController>("milestones", scene.catalogue);
    scene.add<TutorialController>("tutorial");
    scene.add<PumpkinCollectableScript>("pumpkin");
    scene.add<STATS>("stats");
    scene.add<CurrentTime>("clock");
    scene.add<MenuHandler>("menu");
    auto& chests = scene.add<ChestHandler>("chests", scene.catalogue);
    // Finishing the quest makes the chests load, so a reward that the quest puts there can show
    // without leaving the scene.
    QObject::connect(&quest, &DailyTask::finished, &chests, &ChestHandler::LoadChests);

    scene.add<RewardedAdsDoubleXP>("doubleAdvert", quest);
    scene.add<RewardedAdsFailedTasks>("rescueAdvert");
}

} // namespace

SceneTable homeScenes()
{
    return {sceneEntry(SceneId::HomeScene, "App", wireHome)};
}

} // namespace kinetra
