/*
 * Lists the friends and leaderboard scenes; their wiring is short enough to stand in the table as
 * lambdas.
 */
#include "app/SceneTable.h"
#include "app/Wiring.h"
#include "social/FreindsManager.h"
#include "social/LeaderboardAPI.h"

namespace kinetra {

SceneTable socialScenes()
{
    return {
        sceneEntry(SceneId::FriendsScene, "Social",
                   [](Wiring& scene) {
                       // `held` dereferences what it finds without a check. That works here
                       // because the Wiring constructor puts both components into the scene before
                       // this lambda runs.
                       scene.add<FreindsManager>("manager", scene.held<WagerBook>(),
                                                 scene.held<UnsentReps>());
                   }),
        sceneEntry(SceneId::LeaderboardScene, "Social",
                   [](Wiring& scene) { scene.add<LeaderboardAPI>("board"); }),
    };
}

} // namespace kinetra
