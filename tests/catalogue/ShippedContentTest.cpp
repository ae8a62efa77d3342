// What the game's rules take for granted about the content, beyond what the loader can see.

#include "catalogue/Bonuses.h"
#include "catalogue/Catalogue.h"
#include "support/Testing.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace kinetra {
namespace {

const Catalogue& content()
{
    return shippedCatalogue();
}

const RecordList<Item>& items()
{
    return content().itemDatabase.items;
}

// Compares addresses, not contents, so the entry must come from the same catalogue as the table.
template <class Entry>
bool holds(const WeightedRandom<Entry>& table, const Entry* entry)
{
    return std::ranges::any_of(table.list, [&](const auto& pair) { return pair.entry == entry; });
}

TEST(ShippedContent, EveryPictureIsADrawing)
{
    QFile package(KINETRA_DRAWINGS_FILE);
    ASSERT_TRUE(package.open(QFile::ReadOnly));
    const JsonValue drawings = JsonValue::parse(package.readAll())->member("icons").value();

    // Matches the keys `icon` and `image` and those ending in `Icon` or `Figure`, and captures
    // their value. Searching the raw text covers every content file without knowing its structure.
    const QRegularExpression picture(R"re("(?:icon|image|\w+Icon|\w+Figure)":\s*"([^"]*)")re");
    for (const auto& [file, text] : shippedContent().asKeyValueRange()) {
        for (const auto& match : picture.globalMatch(QString::fromUtf8(text))) {
            const std::string name = match.captured(1).toStdString();
            EXPECT_TRUE(drawings.member(name)) << name << " in " << file.toStdString();
        }
    }
}

TEST(ShippedContent, NamesAndFiguresAreNotShared)
{
    // One set serves names, descriptions and figures alike, so an item can't share its name with
    // an enemy either.
    QSet<QString> seen;
    const auto expectNew = [&](const QString& text) {
        EXPECT_FALSE(seen.contains(text)) << text.toStdString();
        seen << text;
    };
    for (const Item& item : items()) {
        expectNew(item.itemName);
        // The prefix keeps icons apart from the other texts: an item's icon may equal an enemy's
        // figure, but not another item's icon.
        expectNew("The item drawn as " + item.icon);
    }
    for (const Enemy& enemy : content().enemies) {
        expectNew(enemy.EnemyName);
        expectNew(enemy.EnemyDescription);
        expectNew(enemy.enemyFigure);
    }
}

TEST(ShippedContent, TheBestSetLeavesTheHeroMortal)
{
    // Adds up the best single piece of each equipment type, as if the hero wore them all at once.
    // Both bonuses of a piece count if they are of the same kind.
    const auto bestSet = [](QStringView kind) {
        QHash<QString, float> best;
        for (const Item& item : items()) {
            const float bonus = (item.itemBonusType1 == kind ? item.itemBonus1 : 0) +
                                (item.itemBonusType2 == kind ? item.itemBonus2 : 0);
            best[item.EquipmentType] = std::max(best[item.EquipmentType], bonus);
        }
        return std::accumulate(best.begin(), best.end(), 0.0F);
    };
    EXPECT_LT(bestSet(u"defence"), 0.8F);
    EXPECT_LT(bestSet(u"dodgeChance"), 0.75F);
}

TEST(ShippedContent, EachRankHasItsLootAndEverySlot)
{
    // The order matters: the twelve top drops of a rank are read as three for each of these kinds
    // in turn.
    const QList<std::pair<QString, QStringList>> kinds{
        {"Legs", {"Pants", "Boots"}},
        {"Push", {"Chest", "Bracer", "Weapon"}},
        {"Abs", {"Helmet", "Ring", "Necklace", "Earing", "Bracer", "Belt"}},
        {"Fullbody", equipmentSlots()}};

    for (const Rank rank : std::span(allRanks).first(6)) {
        const QString prefix = rankLetters(rank) + "Rank";
        SCOPED_TRACE(prefix.toStdString());
        const ItemList& topDrops = content().itemLists[prefix + "TopItemsID"];
        // Must hold before the loop below, which steps through the list twelve times without
        // looking for its end.
        ASSERT_EQ(topDrops.size(), 12);
        auto topDrop = topDrops.begin();
        for (const auto& [kind, fitting] : kinds) {
            const WeightedRandomList& table = content().itemTables[prefix + "Items" + kind];
            for (const auto& pair : table.list)
                EXPECT_TRUE(fitting.contains(pair.entry->EquipmentType)) << pair.entry->id;
            // What is shown as a top drop must really be in the table of its kind.
            for (int shown = 0; shown < 3; ++shown)
                EXPECT_TRUE(holds(table, *topDrop++));
        }

        // Rank E names the same table twice; the other ranks have their `Loot` and their `List`
        // checked.
        for (const QString& name : {prefix + "Loot", prefix + (rank == Rank::E ? "Loot" : "List")}) {
            QSet<QString> filled;
            for (const auto& pair : content().itemTables[name].list) {
                EXPECT_EQ(pair.entry->Rank, rankText(rank));
                filled << pair.entry->EquipmentType;
            }
            // As many different types as there are slots means that no slot goes without loot.
            EXPECT_EQ(filled.size(), equipmentSlots().size());
        }
    }
}

TEST(ShippedContent, EveryPieceInUseCanBeFound)
{
    for (const Item& item : items()) {
        const auto givesIt = [&](const auto& named) { return holds(named.second, &item); };
        // Exactly one of the two must be true: an item is in some table or it is retired, never
        // both and never neither.
        EXPECT_NE(std::ranges::any_of(content().itemTables, givesIt), isRetiredItem(item.id)) << item.id;
    }
    EXPECT_GE(content().shopEquipmentIds().size(), 9);
    EXPECT_TRUE(content().shopConsumableIds().contains(rescueItemId));
}

TEST(ShippedContent, NoTradeMakesCoins)
{
    const auto bestBuff = [](const char* type) {
        float best = 0;
        for (const Title& title : content().titleDatabase.titles)
            best = std::max(best, title.TitleType == type ? title.TitleBuff : 0);
        return best;
    };
    // The share of an item's value that the best title lets a hero sell it for. With bonuses of
    // 0.2 on both sides, selling brings 0.7 and buying costs 0.8, so there is no gain.
    const float selling = 0.5F + bestBuff("SellingBonus");
    EXPECT_LT(selling, 1 - bestBuff("ShopDiscount"));

    // The fee for combining five pieces is ten times the value of one.
    for (const Item& piece : items()) {
        const std::size_t next = indexOf(parseRank(piece.Rank).value()) + 1;
        // S is the last rank that combining can lead to, so pieces of S and above are skipped.
        if (next > indexOf(Rank::S))
            continue;
        // Every possible result is tried, not the average. At a selling share of 0.7, a piece
        // worth 100 costs 1000 to combine, and a result worth 1400 would bring 980.
        for (const auto& result : content().itemTables[rankLetters(allRanks[next]) + "RankList"].list)
            ASSERT_LT(selling * result.entry->value, 10 * piece.value) << piece.id;
    }
}

TEST(ShippedContent, ALaterTitleOfAMilestoneBeatsTheEarlier)
{
    // Each row lists the ids of one milestone's titles from the earliest to the latest. A row of
    // one only has its title looked up and its type counted.
    const QList<QList<int>> rows{{1, 3, 9}, {2, 6, 18}, {4, 12, 36}, {5, 15, 45}, {50, 60}, {55, 65},
                                 {53, 63},  {56, 66},   {54, 64},    {57, 67},    {51, 61}, {21}};
    QSet<QString> types;
    for (const QList<int>& row : rows) {
        const Title* earlier = nullptr;
        for (const int id : row) {
            const Title* title = content().titleDatabase.GetItemReference(id);
            ASSERT_TRUE(title) << id;
            // The stamina titles hold a factor on a cost.
            const float better = title->TitleType == "SpecialStamina" ? -1 : 1;
            EXPECT_TRUE(!earlier || (title->TitleType == earlier->TitleType &&
                                     title->TitleBuff * better > earlier->TitleBuff * better))
                << id;
            types << title->TitleType;
            earlier = title;
        }
    }
    // The twelve rows share ten types, so some types have more than one row.
    EXPECT_EQ(types.size(), 10);
}

TEST(ShippedContent, WhoeverCanComeLastCanBeSummoned)
{
    // A copy, so the entries added below don't reach the catalogue.
    EnemyList last = content().enemyLists["BossTable"];
    EXPECT_EQ(last.size(), 9);
    for (const char* name : {"AllEnemiesList", "FourGolemsList", "OnlyBossesList"})
        last.push_back(content().enemyLists[name].back());
    for (const char* name : {"SSRankTable", "EXRankTable", "ΩRankTable"}) {
        for (const auto& pair : content().enemyTables[name].list)
            last.push_back(pair.entry);
    }
    for (const Enemy* enemy : last)
        EXPECT_TRUE(content().summonDatabase.GetItemReference(enemy->EnemyID)) << enemy->EnemyID;
}

TEST(ShippedContent, EachRankAndRealmHasItsEnemies)
{
    for (const Rank rank : allRanks) {
        const EnemyList& index = content().enemyLists[rankLetters(rank) + "RankEnemies"];
        ASSERT_EQ(index.size(), 6);
        // The last of the six is the rank's boss. `BossTable` runs in the order of the ranks but
        // has one entry ahead of them, hence the + 1.
        EXPECT_EQ(index.back(), content().enemyLists["BossTable"][indexOf(rank) + 1]);
        for (const Enemy* enemy : index) {
            EXPECT_EQ(enemy->Rank, rankText(rank));
            // Exactly one must be true: an enemy can be drawn from the rank's table or it is a
            // boss.
            EXPECT_NE(holds(content().enemyTables[rankLetters(rank) + "RankTable"], enemy),
                      enemy->enemyType == Enemy::EnemyType::Boss);
        }
    }
    for (int id = 1; id <= 7; ++id) {
        const EventTheme* theme = content().eventThemes.find(id);
        ASSERT_TRUE(theme);
        // A set of pointers, so an enemy that the table lists twice counts once.
        QSet<const Enemy*> raiders;
        for (const auto& pair : content().enemyTables[theme->raidTable].list)
            raiders << pair.entry;
        EXPECT_GE(raiders.size(), 4) << "A raid draws until it has four different enemies.";
    }
}

} // namespace
} // namespace kinetra
