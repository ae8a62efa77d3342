/*
 * Two trials of the save file. The first mutates a rich save, runs scenes on it and checks that
 * the game either reads the file or sets it aside unchanged, and that it leaves a readable one
 * behind. The second kills a process in the middle of saving, again and again, and checks that a
 * whole record can still be loaded.
 */
#include "app/SceneTable.h"
#include "journey/Steps.h"
#include "platform/Files.h"
#include "record/StoredForm.h"
#include "shell/SaveFile.h"
#include "shell/SceneId.h"
#include "soak/Mutation.h"
#include "soak/Tally.h"
#include "soak/Trials.h"

#include <QDir>

#include <csignal>
#include <span>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kinetra::soak {
namespace {

using journey::require;

LevelData richRecord()
{
    journey::World world;
    journey::playFile(world, KINETRA_STEPS_DIR "/rich-hero.steps");
    // The home screen fills the lists that are made on first use.
    world.launch(SceneId::HomeScene);
    return world.record();
}

// Runs a scene's components without a screen, for four frames or 2.8 seconds of game time.
void runBriefly(const SceneEntry& entry, const Platform& platform)
{
    Scene scene(platform);
    entry.wire(scene);
    scene.start();
    for (int frame = 0; frame < 4; ++frame)
        scene.advance(700ms);
    scene.quit();
}

/// Launches the real game on the file, draws the scene, and presses something there.
void showBriefly(int scene, const QByteArray& bytes, journey::World& world, Random& random)
{
    require(bool(writeFile(SaveFile(world.dataDir()).GetFilePath(), bytes)), "the file could not be copied");
    world.launch(scene);
    world.pass(1s);
    const journey::Screen screen = world.screen();
    screen.draw();
    if (const auto controls = screen.pressableControls(); !controls.isEmpty())
        screen.press(*anyOf(controls, random));
    // Gives the press time to take effect, and draws what came of it. Warnings are taken only
    // after the game has quit, so that those from closing count too.
    world.pass(1s);
    screen.draw();
    world.quit();
    const QStringList warnings = journey::takeWarnings();
    require(warnings.isEmpty(), QString("Qt warned in scene %1: %2").arg(scene).arg(warnings.value(0)));
}

// The body of the forked child. It must never return, or the child would carry on with the
// parent's trial.
[[noreturn]] void saveUntilKilled(const SaveFile& file, std::span<const LevelData> records, rlim_t diskSpace)
{
    const rlimit limit{diskSpace, diskSpace};
    // Writing past the limit would otherwise end the process by this signal. Ignored, it makes the
    // write fail instead, much as on a full disk, and `save` has to cope.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    while (true) {
        for (const LevelData& record : records)
            std::ignore = file.save(record, {});
    }
}

} // namespace

void mutateSaves(int count, Random& random)
{
    const QByteArray sound = toStoredForm(richRecord());
    const SceneTable scenes = sceneTable();
    journey::World world;
    Tally reached;
    // The screens are shown in turn rather than at random, so that each scene gets one after
    // enough attempts.
    std::size_t screensShown = 0;

    for (int attempt = 0; attempt < count; ++attempt) {
        const QTemporaryDir folder;
        FakePlatform machine(random);
        machine.settings.dataDir = folder.path();
        const SaveFile file(folder.path());

        // The values are changed before the encryption, so that most files can still be decrypted
        // and parsed. One in ten then has its stored bytes damaged as well.
        QByteArray bytes =
            SaveFile::EncryptDecrypt(QString::fromUtf8(mutateJson(sound, 40, random))).toUtf8();
        if (oneIn(10, random))
            bytes = mutateBytes(bytes, random);
        require(bool(writeFile(file.GetFilePath(), bytes)), "the mutated file could not be written");
        // Must be asked before any scene runs, since the game may replace the file. The answer
        // decides what is expected further down.
        const bool readable = file.load().has_value();

        for (int visit = 0; visit < 3; ++visit)
            runBriefly(anyOf(scenes, random), machine.platform);

        require(file.load().has_value(), "the game wrote a file that it cannot read");
        const QFileInfoList aside = QFileInfo(file.GetFilePath()).dir().entryInfoList({"*damaged*"});
        // A readable file must leave no copy aside. An unreadable one must leave exactly one, byte
        // for byte, though three scenes have run since.
        require(readable ? aside.isEmpty() : aside.size() == 1 && *readFile(aside[0].filePath()) == bytes,
                "a file that did not read was not kept as it was");

        reached.count(readable ? "a file that reads" : "a file set aside");
        // A screen takes far longer than the components behind it.
        if (oneIn(readable ? 3 : 60, random)) {
            const int scene = scenes[screensShown++ % scenes.size()].number;
            showBriefly(scene, bytes, world, random);
            reached.count(sceneAim(scene));
        }
    }

    QStringList aims{"a file that reads", "a file set aside"};
    for (const SceneEntry& entry : scenes)
        aims << sceneAim(entry.number);
    reached.close(count >= 2000, aims);
}

void killWhileSaving(int count, Random& random)
{
    const QTemporaryDir folder;
    const SaveFile file(folder.path());
    std::array<LevelData, 2> records;
    // 5000 entries make this record far longer than the empty one, so that saves of very different
    // sizes replace each other.
    records[1].ItemsIDs.fill(17, 5000);
    // Even a child that is killed before its first save then leaves a record to load.
    require(bool(file.save(records[0], {})), "the first save failed");

    for (int attempt = 0; attempt < count; ++attempt) {
        // In one of four attempts no file may grow beyond a random size of up to 30,000 bytes, so
        // that saves also break off for lack of space.
        const rlim_t diskSpace = oneIn(4, random) ? random.between(0, 30'000) : RLIM_INFINITY;
        const pid_t saver = fork();
        require(saver >= 0, "no process could be started");
        if (saver == 0)
            saveUntilKilled(file, records, diskSpace);

        std::this_thread::sleep_for(std::chrono::microseconds(random.between(0, 40'000)));
        kill(saver, SIGKILL);
        // Waits until the child is really gone, so that nothing writes to the file while it is
        // loaded. It also keeps dead processes from piling up.
        waitpid(saver, nullptr, 0);
        const auto loaded = file.load();
        // A load that failed equals neither record, so it fails here too.
        require(loaded == records[0] || loaded == records[1], "the file holds neither record");
    }
}

} // namespace kinetra::soak
