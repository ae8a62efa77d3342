#include "benchmark/Measurements.h"
#include "core/Json.h"
#include "journey/Steps.h"
#include "save/SceneLoader.h"

#include <QElapsedTimer>

#include <cstdio>

namespace kinetra::benchmark {
namespace {

using namespace journey;

constexpr int rounds = 15;
constexpr double limit = 1.5;

/// The milliseconds from leaving another screen, which saves the record, until this one is drawn.
double openingTime(World& world, int scene, int pieces)
{
    // The ids from 50 to 97 can all be combined and forged.
    QList<int> ids;
    for (int index = 0; index < pieces; ++index)
        ids << 50 + index % 48;
    world.quit();
    playStep(world, "record {\"ItemsIDs\": " + toJson(ids) + "}");
    world.launch(scene);

    const auto open = [&world](int next) {
        world.game().director().scene().find<SceneLoader>()->Sceneloader(next);
        playStep(world, QString("scene %1").arg(next));
        world.screen().draw();
    };
    open(SceneId::TitlesScene);
    QElapsedTimer timer;
    timer.start();
    open(scene);
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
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
