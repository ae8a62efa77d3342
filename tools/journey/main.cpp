/*
 * Plays one journey file in a World and tells by the exit code how it went: 0 if it was played to
 * its end, 1 for a Failure, 2 for a wrong number of arguments.
 */
#include "journey/Failure.h"
#include "journey/Steps.h"

#include <QGuiApplication>

#include <cstdio>

using namespace kinetra::journey;

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 4) {
        std::fputs("Usage: kinetra-journey FILE [WIDTH HEIGHT]\n", stderr);
        return 2;
    }

    goHeadless();
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();

    // Declared outside the try, so that the handler can still describe the screen.
    std::optional<World> world;
    try {
        world.emplace();
        if (arguments.size() == 4)
            world->windowSize = {arguments[2].toInt(), arguments[3].toInt()};
        playFile(*world, arguments[1]);
    } catch (const Failure& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        if (world && world->isRunning())
            std::fprintf(stderr, "%s\n", qUtf8Printable(describeScreen(*world)));
        return 1;
    }
}
