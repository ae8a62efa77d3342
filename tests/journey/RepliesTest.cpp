#include "catalogue/Catalogue.h"
#include "journey/Steps.h"
#include "relay/Relay.h"
#include "shell/SaveFile.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace kinetra::journey {
namespace {

/// The game, with a relay between it and its server that gives the replies to some scripts a body of its own.
struct Replies : testing::Test {
    Replies()
    {
        relay.decide = [this](const QByteArray& request) {
            for (const auto& [script, body] : bodies) {
                if (request.startsWith("GET /kinetra/" + script))
                    return Relay::Fate{.answer = Relay::Answer::Status, .status = 200, .body = body};
            }
            return Relay::Fate();
        };
        world.serverRoute = relay.address();
    }

    void play(const QStringList& steps)
    {
        for (const QString& step : steps)
            playStep(world, step);
    }

    qint64 sizeOf(const QString& file) const { return QFileInfo(world.dataDir() + '/' + file).size(); }

    World world;
    Relay relay{world.serverOptions().port};
    std::vector<std::pair<QByteArray, QByteArray>> bodies;
};

TEST_F(Replies, KeepOfAShopStockOnlyTheDaysOffers)
{
    // Twelve good ids, and 7 MB of zeros that a reply may still hold.
    QByteArrayList stock;
    for (const int id :
         shippedCatalogue().shopEquipmentIds().first(9) + shippedCatalogue().shopConsumableIds().first(3))
        stock << QByteArray::number(id);
    stock.resize(12 + 3'500'000, "0");
    bodies = {{"item-shop.php", '[' + stock.join(',') + ']'}};

    play({"start ShopHandler", "wait 1", "quit"});
    EXPECT_LT(sizeOf("GameData/Player.json"), 100'000);
    const QList<int> kept = SaveFile(world.dataDir()).load().value().DailyShopItems;
    ASSERT_EQ(kept.size(), 12);
    EXPECT_EQ(QByteArray::number(kept.last()), stock[11]);
}

TEST_F(Replies, KeepNoNameLongerThanANameMayBe)
{
    bodies = {
        {"getuser.php", R"({"ID":"1","Username":")" + QByteArray(1'000'000, 'a') + R"(","Level":"1"})"}};
    play({"start", "tap OpenCreateAccount", "type Username Ada", "type Password1 secret",
          "type Password2 secret", "tap CreateAccountButton", "see Account created", "tap OpenLogin",
          "tap LoginButtonPressed", "wait 2", "quit"});
    EXPECT_LT(sizeOf("preferences.ini"), 10'000);
}

} // namespace
} // namespace kinetra::journey
