/*
 * Lists the dungeon map and the dungeon fight, each with a function that fills the scene with its
 * controllers. The quoted names are the properties that the scene's QML file must require, so both
 * sides change together. Controllers that work together are connected here and need not know of
 * each other.
 */
#include "app/SceneTable.h"
#include "app/Wiring.h"
#include "fight/DungeonManagerNEW.h"
#include "fight/RewardedAdsFailDingeon.h"
#include "training/hero/ExperienceManager.h"
#include "training/hero/HPMPManager.h"
#include "training/quest/DateWatch.h"
#include "world/DungeonWebManager.h"
#include "world/PageSwiperDungeons.h"
#include "world/RewardedAdsRefillEnergy.h"

namespace kinetra {
namespace {

void wireMap(Wiring& scene)
{
    // Not exposed, so the QML file has no property for it.
    scene.addUnseen<DateWatch>();
    scene.add<RewardedAdsRefillEnergy>("energyAdvert");
    scene.add<DungeonWebManager>("map", scene.catalogue, shippedDungeonDetails());
    scene.add<PageSwiperDungeons>("swiper", scene.catalogue, shippedDungeonDetails());
}

void wireFight(Wiring& scene)
{
    scene.addUnseen<DateWatch>();
    scene.add<ExperienceManager>("experience");
    scene.add<HPMPManager>("pools");
    auto& fight = scene.add<DungeonManagerNEW>("fight", scene.catalogue, shippedDungeons());
    auto& advert = scene.add<RewardedAdsFailDingeon>("continueAdvert");
    // Carries the advert's reward to the fight; without it, a watched advert would not continue
    // the dungeon. The signal belongs to the base class RewardedAd, hence its name here.
    QObject::connect(&advert, &RewardedAd::rewarded, &fight, &DungeonManagerNEW::ContinueDungeon);
}

} // namespace

SceneTable dungeonScenes()
{
    return {
        sceneEntry(SceneId::DungeonMapScene, "World", wireMap),
        sceneEntry(SceneId::DungeonFightScene, "Fight", wireFight),
    };
}

} // namespace kinetra
