/*
 * Runs coroutines and list rows by hand. Simulated time moves when a test advances the scene, so
 * routines that wait for time or for a pending value resume at known points. The routines report
 * through variables of the test that they hold by reference.
 */
#include "engine/Scene.h"
#include "platform/fake/Fakes.h"
#include "support/Testing.h"

namespace kinetra {
namespace {

struct Actor : Component {
    using Component::Component;

    Routine tick(int& ticks)
    {
        while (true) {
            co_await wait(1s);
            ++ticks;
        }
    }

    // The pending value is a parameter by value and so lives in the coroutine, but result is a
    // reference that has to outlive it.
    Routine fetch(Pending<int> pending, int& result) { result = co_await pending; }

    Routine after(Routine other, bool& reached)
    {
        co_await other;
        reached = true;
    }
};

struct Routines : testing::Test {
    // The order matters: the machine is built on the dice and the scene on the machine's platform,
    // and they are destroyed in reverse.
    LoadedDice dice;
    FakePlatform machine{dice};
    std::unique_ptr<Scene> scene = std::make_unique<Scene>(machine.platform);
    Actor& actor = scene->add<Actor>(*scene);
};

TEST_F(Routines, KeepTimeHoweverTheFramesFall)
{
    int ticks = 0;
    actor.tick(ticks);
    // 1000 frames of 17 ms make 17 s. If each wait were rounded up to whole frames, it would take
    // 59 of them, and only 16 ticks would fit.
    for (int frame = 0; frame < 1000; ++frame)
        scene->advance(17ms);
    EXPECT_EQ(ticks, 17);
    scene->advance(3s);
    EXPECT_EQ(ticks, 20);
}

TEST_F(Routines, WaitForValuesAndForEachOther)
{
    const Pending<int> pending;
    int result = 0;
    bool reached = false;
    actor.after(actor.fetch(pending, result), reached);
    scene->advance(1s);
    EXPECT_FALSE(reached);

    pending.receiver()(7);
    scene->advance(16ms);
    EXPECT_EQ(result, 7);
    EXPECT_TRUE(reached);
}

TEST_F(Routines, EndWhenCancelledOrWithTheirScene)
{
    int ticks = 0;
    actor.tick(ticks).cancel();
    scene->advance(2s);
    EXPECT_EQ(ticks, 0);

    const Pending<int> pending;
    int result = 0;
    // The handle outlives the scene, and the value arrives after both scene and routine have
    // ended, so it must not reach result.
    const Routine fetching = actor.fetch(pending, result);
    scene.reset();
    pending.receiver()(7);
    EXPECT_FALSE(fetching.isRunning());
    EXPECT_EQ(result, 0);
}

TEST_F(Routines, AreCancelledWithThoseThatAwaitThem)
{
    int ticks = 0;
    bool reached = false;
    // Cancelling the outermost routine has to reach through two levels to the ticking one, which
    // would otherwise count to 2.
    actor.after(actor.after(actor.tick(ticks), reached), reached).cancel();
    scene->advance(2s);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(reached);
}

TEST(Rows, MakeOnlyTheRowsThatAreAskedFor)
{
    Rows rows;
    int made = 0;
    const auto makeRow = [&made](int value) {
        ++made;
        return Row{{"value", value}};
    };
    rows.show(QList<int>(5000, 3), makeRow);
    EXPECT_EQ(rows.data(rows.index(4999), rows.roleNames().key("value")), 3);
    EXPECT_LE(made, 2);

    // Showing a new list must drop any row kept from the old one: row 0 is now 8, not 3.
    rows.show(QList{8}, makeRow);
    EXPECT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.data(rows.index(0), rows.roleNames().key("value")), 8);
}

} // namespace
} // namespace kinetra
