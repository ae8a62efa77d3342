#include "journey/Steps.h"
#include "soak/Mutation.h"
#include "soak/Trials.h"

namespace kinetra::soak {

void trainDaily(int count, Random& random)
{
    journey::World world;
    const auto play = [&world](const QStringList& steps) {
        for (const QString& step : steps)
            journey::playStep(world, step);
    };
    play(
        {"include " KINETRA_STEPS_DIR "/hero.steps",
         R"(record {"Streak": 0, "DTDay": 0, "Task1count": 5, "Task2count": 5, "Task3count": 5, "Task4count": 1})"});

    // The first and the last hour of a day are those that a change of the clocks could move to another.
    const std::array hours{QTime(0, 5), QTime(3, 30), QTime(12, 0), QTime(23, 50)};
    const QDate first = QDate(2027, 1, 1).addDays(-count / 2);
    for (int day = 0; day < count; ++day) {
        world.clock.set({first.addDays(day), anyOf(hours, random)});
        play({"start 7"});
        if (world.record().LevelUpReward)
            play({"tap ImNotReadyYet"});
        play({"tap OpenDailyTasks", "tap AddPushup", "tap AddSitUp", "tap AddSquat", "tap AddRun",
              "tap Finish", QString("field Streak %1").arg(day + 1), "quit"});
    }
}

} // namespace kinetra::soak
