/*
 * Loads and checks the dungeon table, finds a dungeon by name, and works out what a run needs from
 * it: the enemies and the size of each exercise. The checks in loadDungeons support the later
 * functions, which look up lists and tables without checking again.
 */
#include "fight/rules/Dungeon.h"

#include "core/Numbers.h"

#include <QSet>

#include <cmath>

namespace kinetra {
namespace {

// Each rank step adds 0.5, so index 3 gives 2.5. The two ranks named here are handled before
// parsing, and a rank that cannot be parsed counts as E.
float playerRankMultiplier(const QString& heroRank)
{
    if (heroRank == u"EX-Rank" || heroRank == u"Ω-Rank")
        return 4.5F;
    return 1 + 0.5F * static_cast<float>(indexOf(parseRank(heroRank).value_or(Rank::E)));
}

void checkEnemies(ContentReader& reader, const Dungeon& dungeon, const Catalogue& catalogue)
{
    // A named list replaces table, draws and boss, so those go unchecked, just as drawEnemies
    // ignores them.
    if (!dungeon.enemyList.isEmpty()) {
        reader.require(catalogue.enemyLists.find(dungeon.enemyList), "there is no enemy list \"%1\"",
                       dungeon.enemyList);
        return;
    }
    reader.require(catalogue.enemyTables.find(dungeon.enemyTable), "there is no enemy table \"%1\"",
                   dungeon.enemyTable);
    reader.require(dungeon.draws > 0, "draws must be above 0");
    // A negative boss passes and means that there is none. The signed size matters: against an
    // unsigned one, -1 would turn into a huge number.
    reader.require(dungeon.boss < std::ssize(catalogue.enemyLists["BossTable"]), "BossTable has no place %1",
                   dungeon.boss);
}

} // namespace

Result<DungeonRunTable, ContentMistake> loadDungeons(const ContentFiles& files, const Catalogue& catalogue)
{
    ContentReader reader(files);
    QSet<QString> names;
    DungeonRunTable dungeons = reader.records<Dungeon>("dungeons.json", [&](const Dungeon& dungeon) {
        // findDungeon returns the first match, so a second dungeon of the same name could never be
        // reached.
        reader.require(!names.contains(dungeon.name), "the name \"%1\" is used twice", dungeon.name);
        names << dungeon.name;
        checkEnemies(reader, dungeon, catalogue);
        reader.require(catalogue.itemTables.find(dungeon.rewardTable), "there is no item table \"%1\"",
                       dungeon.rewardTable);
        reader.require(dungeon.EnemyDifficultyLevel > 0, "the difficulty must be above 0");
        reader.require(dungeon.choices.size() == choiceCount, "there must be %1 choices", choiceCount);
        for (const ExerciseChoice& choice : dungeon.choices) {
            // Exactly one of the two must be set: factor 0 with 30 seconds passes, while both or
            // neither fail.
            reader.require((choice.factor > 0) != (choice.seconds > 0), "%1 needs either a factor or seconds",
                           choice.name);
        }
    });
    if (reader.mistake())
        return *reader.mistake();
    return dungeons;
}

const DungeonRunTable& shippedDungeons()
{
    // Loaded on the first call and kept until the program ends, so references to it stay valid.
    static const DungeonRunTable dungeons = shipped(loadDungeons(shippedContent(), shippedCatalogue()));
    return dungeons;
}

const Dungeon* findDungeon(const DungeonRunTable& dungeons, const QString& name)
{
    // The pointer leads into the table itself and holds only as long as the table is unchanged.
    const auto found = std::ranges::find(dungeons, name, &Dungeon::name);
    return found == dungeons.end() ? nullptr : &*found;
}

EnemyList drawEnemies(const Dungeon& dungeon, const Catalogue& catalogue, Random& random)
{
    if (!dungeon.enemyList.isEmpty())
        return catalogue.enemyLists[dungeon.enemyList];

    EnemyList enemies;
    // The boss goes in first and each draw is inserted in front, so the boss is fought last: draws
    // A, B, C give C, B, A, boss.
    if (dungeon.boss >= 0)
        enemies.push_back(catalogue.enemyLists["BossTable"][dungeon.boss]);
    for (int draw = 0; draw < dungeon.draws; ++draw)
        enemies.insert(enemies.begin(), catalogue.enemyTables[dungeon.enemyTable].GetRandom(random));
    return enemies;
}

int requiredCount(const ExerciseChoice& choice, const QString& heroRank)
{
    // Timed exercises do not grow with rank.
    if (choice.seconds > 0)
        return choice.seconds;
    // Rounded up, so a factor of 5 at a multiplier of 2.5 asks for 13, not 12.
    return truncated(std::ceil(playerRankMultiplier(heroRank) * asFloat(choice.factor)));
}

} // namespace kinetra
