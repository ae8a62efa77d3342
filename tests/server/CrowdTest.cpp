#include "server/http/Crowd.h"

#include <gtest/gtest.h>

namespace kinetra::server {
namespace {

/// A crowd with room for three, of which one address holds all, so that a newcomer takes one's place.
struct Crowded : testing::Test {
    Crowd crowd{{.perSender = 10, .perNetwork = 10}, 3};
    const Sender holder{"10.0.0.1", "10.0.0.1"};
    std::vector<quint64> ended;

    Crowded()
    {
        for (quint64 connection = 1; connection <= 3; ++connection)
            crowd.letIn(connection, holder, [this, connection] { ended.push_back(connection); });
    }

    quint64 closedForNewcomer()
    {
        EXPECT_EQ(crowd.letIn(4, {"10.0.0.2", "10.0.0.2"}, [] {}), Crowd::Admission::InPlaceOfAnother);
        return ended.empty() ? 0 : ended.back();
    }
};

TEST_F(Crowded, ANewcomerTakesTheOldestIdleConnectionOrElseTheNewestBusyOne)
{
    crowd.setBusy(1, true);
    EXPECT_EQ(closedForNewcomer(), 2u);
}

TEST_F(Crowded, AConnectionStaysBusyWhenItsNextRequestStartsBeforeTheLastIsToldToHaveEnded)
{
    for (quint64 connection = 1; connection <= 3; ++connection)
        crowd.setBusy(connection, true);
    // The first one's reply has gone out, and its next request came in before the end of the first was told.
    crowd.setBusy(1, true);
    crowd.setBusy(1, false);
    EXPECT_EQ(closedForNewcomer(), 3u);
}

TEST_F(Crowded, AConnectionClosedForANewcomerMayBeTheLastOfItsNetworkToGo)
{
    EXPECT_EQ(closedForNewcomer(), 1u);
    for (const quint64 connection : {2, 3, 1})
        crowd.letOut(connection);
    for (quint64 connection = 5; connection <= 6; ++connection)
        EXPECT_EQ(crowd.letIn(connection, holder, [] {}), Crowd::Admission::In);
}

} // namespace
} // namespace kinetra::server
