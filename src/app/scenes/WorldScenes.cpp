/*
 * Lists the scenes of the wider world: event realm, summons, skill tree, enemy index and story.
 * Controllers get the whole catalogue or just the part they use. The skill tree is the one scene
 * here whose controllers are tied together by a signal.
 */
#include "app/SceneTable.h"
#include "app/Wiring.h"
#include "fight/SkillController.h"
#include "training/hero/ExperienceManager.h"
#include "training/hero/HPMPManager.h"
#include "world/EventHandler.h"
#include "world/IndexHandler.h"
#include "world/RewardedAdsResetSkillTree.h"
#include "world/SkillTree.h"
#include "world/StoryController.h"
#include "world/StoryMenu.h"
#include "world/SummonsHandler.h"

namespace kinetra {
namespace {

void wireRealm(Wiring& scene)
{
    // The realm shows experience and pools through the same controller types and property names as
    // the fight and home scenes.
    scene.add<ExperienceManager>("experience");
    scene.add<HPMPManager>("pools");
    scene.add<EventHandler>("realm", scene.catalogue);
}

void wireSummons(Wiring& scene)
{
    scene.add<ExperienceManager>("experience");
    // Takes the summons alone, so it does not depend on the rest of the catalogue.
    scene.add<SummonsHandler>("summons", scene.catalogue.summonDatabase);
}

void wireSkillTree(Wiring& scene)
{
    auto& tree = scene.add<SkillTree>("tree", shippedSkillNodes());
    auto& advert = scene.add<RewardedAdsResetSkillTree>("resetAdvert");
    // The reward changes the skills behind the tree's back, so the tree has to draw itself again.
    // Without this line it would go on showing the state from before the reset.
    QObject::connect(&advert, &RewardedAd::rewarded, &tree, &SkillTree::UpdateAllSkillUI);
    scene.add<SkillController>("details", scene.catalogue);
}

void wireEnemyIndex(Wiring& scene)
{
    scene.add<IndexHandler>("bestiary", scene.catalogue);
}

void wireStory(Wiring& scene)
{
    scene.add<StoryController>("story");
    scene.add<StoryMenu>("cards");
}

} // namespace

SceneTable worldScenes()
{
    return {
        sceneEntry(SceneId::EventRealmScene, "World", wireRealm),
        sceneEntry(SceneId::SummonsScene, "World", wireSummons),
        sceneEntry(SceneId::SkillTreeScene, "World", wireSkillTree),
        sceneEntry(SceneId::EnemyIndexScene, "World", wireEnemyIndex),
        sceneEntry(SceneId::StoryScene, "World", wireStory),
    };
}

} // namespace kinetra
