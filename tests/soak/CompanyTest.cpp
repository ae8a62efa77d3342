/*
 * Checks that settleInCompany() gets players into a journey::World after wrong logins or a clock
 * turned back, and that the server's port lies below the range for outgoing connections.
 */
#include "soak/Company.h"
#include "soak/Caller.h"

#include <QFile>

#include <gtest/gtest.h>

namespace kinetra::soak {
namespace {

TEST(Company, SettlesAPlayerInAfterThePressesHaveUsedUpTheWrongLoginsOfTheirAddress)
{
    journey::World world;
    Caller presser(world.serverOptions());
    const auto guess = [&](int name) {
        const QString login = R"({"username":"stranger%1","password":"wrong","anonymous":false})";
        return presser.send({"POST login-datacode.php", login.arg(name).toUtf8()}).status;
    };
    for (int name = 1; name <= 25; ++name)
        ASSERT_EQ(guess(name), 401);
    // Without this 429 the address would still have logins left, and settling in would prove
    // nothing.
    ASSERT_EQ(guess(26), 429);

    EXPECT_NO_THROW(settleInCompany(world, "ada"));
}

TEST(Company, KeepsTheServersPortWhereNoOutgoingConnectionCanTakeItWhileTheServerIsDown)
{
    journey::World world;
    QFile range("/proc/sys/net/ipv4/ip_local_port_range");
    ASSERT_TRUE(range.open(QFile::ReadOnly));
    // The file holds the two ends of the range with a tab between; simplified() makes that a
    // space, so the first part is the lowest port.
    EXPECT_LT(world.serverOptions().port, range.readAll().simplified().split(' ').first().toInt());
}

TEST(Company, SettlesPlayersInWhenAClockTurnedBackBringsEarlierSignUpsBack)
{
    journey::World world;
    for (const char* name : {"ada", "bob", "cy", "di"})
        ASSERT_NO_THROW(settleInCompany(world, name));
    world.clock.set(world.clock.now().addSecs(-30 * 3600));

    EXPECT_NO_THROW(settleInCompany(world, "eve"));
}

} // namespace
} // namespace kinetra::soak
