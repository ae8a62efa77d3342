#include "benchmark/Instruments.h"
#include "benchmark/Measurements.h"
#include "core/Json.h"
#include "journey/Steps.h"
#include "shell/SceneId.h"

#include <cstdio>

namespace kinetra::benchmark {
namespace {

using namespace journey;

constexpr int rounds = 7;
constexpr double limit = 1.5;

/// The milliseconds that the switch to this scene and its first frame take.
double openingTime(World& world, int scene, int pieces)
{
    // The ids from 50 to 97 can all be combined and forged.
    QList<int> ids;
    for (int index = 0; index < pieces; ++index)
        ids << 50 + index % 48;
    world.quit();
    playStep(world, "record {\"ItemsIDs\": " + toJson(ids) + "}");
    world.launch(scene);
    switchTo(world, SceneId::TitlesScene);
    return switchTo(world, scene);
}

} // namespace

void measureHoard()
{
    World world;
    for (const auto& [name, scene] : {std::pair{"inventory", SceneId::InventoryScene},
                                      {"combining", SceneId::CombiningScene},
                                      {"forging", SceneId::ForgingScene}}) {
        // The fastest round is the one that the rest of the machine disturbed least.
        double few = std::numeric_limits<double>::infinity();
        double many = few;
        for (int round = 0; round < rounds; ++round) {
            few = std::min(few, openingTime(world, scene, 50));
            many = std::min(many, openingTime(world, scene, 5000));
        }
        std::printf("%-10s 50 pieces: %.1f ms, 5,000 pieces: %.1f ms, ratio %.2f (aim: at most %.1f)\n", name,
                    few, many, many / few, limit);
    }
}

} // namespace kinetra::benchmark
