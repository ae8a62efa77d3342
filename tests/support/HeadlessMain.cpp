#include "journey/Headless.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

/// For the tests that play the real game, which needs a screen, if only one without a display.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    kinetra::journey::goHeadless();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
