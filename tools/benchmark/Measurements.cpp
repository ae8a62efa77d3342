/*
 * Prints how the game fares in memory, launch time, scene building, frame times and idling. Each
 * measurement makes its own world or folder, so none depends on the state that another left in the
 * game. Game time is advanced by hand in steps of frameTime, while the figures for speed come from
 * a real stopwatch. The peak memory is the exception to this independence, as it belongs to the
 * whole process.
 */
#include "benchmark/Measurements.h"

#include "app/SceneTable.h"
#include "benchmark/Instruments.h"
#include "journey/Steps.h"
#include "shell/SceneId.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QQuickWindow>
#include <QThread>

#include <cstdio>
#include <malloc.h>

namespace kinetra::benchmark {
namespace {

using journey::World;

constexpr auto emptyWindow = "kinetra-empty-window";
constexpr GameTime frameTime = 16ms;

const char* nameOf(int scene)
{
    // Yields null for a number that the enumeration does not contain.
    return QMetaEnum::fromType<SceneId::Number>().valueToKey(scene);
}

void timeFrames(World& world, GameTime span, std::vector<double>& times,
                const std::function<void()>& eachFrame = {})
{
    // Takes one sample per step and rounds up: 8 s make 500 samples, and 5 s make 313.
    for (; span > 0ms; span -= frameTime) {
        times.push_back(millisecondsOf([&] {
            // Runs inside the stopwatch, so what the callback does counts as part of the frame.
            if (eachFrame)
                eachFrame();
            world.pass(frameTime);
            world.screen().draw();
        }));
    }
}

void reportFrames(const char* what, const std::vector<double>& times)
{
    std::printf("Frames, %s: median %.1f ms, 99 %% within %.1f ms (aim: 16.7), of %zu\n", what,
                percentile(times, 0.5), percentile(times, 0.99), times.size());
}

int framesDrawnIn(World& world, GameTime span)
{
    int frames = 0;
    const QObject counter;
    // Counts the frames that the window really shows, without asking for any. The connection ends
    // with the counter object, which is destroyed before the number that the lambda refers to.
    QObject::connect(&world.game().window(), &QQuickWindow::frameSwapped, &counter, [&frames] { ++frames; });
    for (; span > 0ms; span -= frameTime) {
        world.pass(frameTime);
        // A short real pause in each step, besides the game time, which gives a window that draws
        // by itself some room to do so.
        QThread::usleep(200);
    }
    return frames;
}

} // namespace

void measureMemory()
{
    World world;
    startRich(world, SceneId::HomeScene);
    const SceneTable scenes = sceneTable();
    const auto visitAll = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            for (const SceneEntry& scene : scenes)
                switchTo(world, scene.number);
        }
    };

    // Every scene has to be built once before the peak is read, or the figure would leave some
    // out.
    visitAll(1);
    const qint64 self = QCoreApplication::applicationPid();
    const double peak = memoryOf(self, "VmHWM");
    const double empty = launch(emptyWindow, world.dataDir()).peakMemory;
    std::printf("Peak memory after every scene: %.0f MiB, %.2f times an empty window's %.0f (aim: 3)\n", peak,
                peak / empty, empty);

    // The resident figure includes what the allocator has not given back, so only the heap can show a leak.
    constexpr int roundsPerSample = 12;
    // Sample 0 adds no visits and reports the state after the round above. The later ones follow
    // after 13, 25, 37, 49 and 61 rounds in all, so growth from line to line points to something
    // that is kept at each visit.
    for (int sample = 0; sample <= 5; ++sample) {
        visitAll(sample == 0 ? 0 : roundsPerSample);
        // Large blocks that malloc maps directly are counted apart from the others, so the two
        // figures are added for the heap in use.
        const auto heap = mallinfo2();
        std::printf("Memory after %zu scene switches: heap in use %.1f MiB (aim: no growth), resident %.1f\n",
                    (1 + sample * roundsPerSample) * scenes.size(),
                    static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20), memoryOf(self, "VmRSS"));
    }
}

void measureLaunch()
{
    const QTemporaryDir folder;
    std::vector<double> game;
    std::vector<double> empty;
    // The two programs take turns, so that a slower spell of the machine weighs on both. The
    // medians then shrug off single outliers among the 15 rounds.
    for (int round = 0; round < 15; ++round) {
        game.push_back(launch("kinetra", folder.path()).milliseconds);
        empty.push_back(launch(emptyWindow, folder.path()).milliseconds);
    }
    std::printf("Launch to first frame: %.0f ms, %.2f times an empty window's %.0f (aim: 3)\n",
                percentile(game, 0.5), percentile(game, 0.5) / percentile(empty, 0.5),
                percentile(empty, 0.5));
}

void measureSceneBuilding()
{
    World world;
    startRich(world, SceneId::StartScene);
    for (const SceneEntry& scene : sceneTable()) {
        // Stored before the second switch, which takes place among the arguments of printf. That
        // one builds the same scene again, and so shows the cost without the work of a first time.
        const double first = switchTo(world, scene.number);
        std::printf("Building %s: %.0f ms, and then %.0f (aim: 200)\n", nameOf(scene.number), first,
                    switchTo(world, scene.number));
    }
}

void measureFrames()
{
    World world;
    const auto play = [&world](const QString& step) { journey::playStep(world, step); };

    std::vector<double> fight;
    startRich(world, SceneId::DungeonFightScene);
    play("tap StartDungeon");
    // Each set fills 8 s, so the fight is judged by 1,000 frames.
    for (int set = 0; set < 2; ++set) {
        play("tap SelectMove(1)");
        play("tap AddCount x10");
        timeFrames(world, 8s, fight);
    }
    reportFrames("fight", fight);

    std::vector<double> reveal;
    startRich(world, SceneId::ShopScene);
    play("tap ShowChests");
    play("tap ViewGoldenChest");
    play("tap OpenGoldenChest");
    timeFrames(world, 5s, reveal);
    reportFrames("reveal", reveal);

    std::vector<double> scrolling;
    startRich(world, SceneId::ExercisePickerScene);
    play("tap CloseInfo");
    play("tap Open1");
    play("wait 1");
    double position = 0;
    // Six seconds make 375 frames, so steps of 1/375 carry the list from its top to its very end.
    // The scrolling itself is timed with each frame.
    timeFrames(world, 6s, scrolling, [&] { world.screen().scrollTo(position += 1 / 375.0); });
    reportFrames("scrolling", scrolling);
}

void measureIdling()
{
    World world;
    startRich(world, SceneId::HomeScene);
    for (const SceneEntry& scene : sceneTable()) {
        switchTo(world, scene.number);
        // This count is thrown away: the 4 s let the animations of the scene's entry run out
        // before the rest is measured.
        framesDrawnIn(world, 4s);
        // Names the scene that the director reports as current, which need not be the one that was
        // asked for.
        std::printf("Frames in 3 s at rest in %s: %d\n", nameOf(world.game().director().sceneNumber()),
                    framesDrawnIn(world, 3s));
    }

    switchTo(world, SceneId::DungeonFightScene);
    world.game().window().hide();
    std::printf("Frames in 3 s of a fight in a hidden window: %d (aim: 0)\n", framesDrawnIn(world, 3s));
}

} // namespace kinetra::benchmark
