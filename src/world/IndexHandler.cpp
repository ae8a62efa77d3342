/*
 * Builds the rows of the enemy index from the catalogue and from what the player's record has
 * revealed. On start, ranks gets one row a rank, with its boss and its count of revealed enemies.
 * Choosing a rank fills viewList with its enemies and then sets openRank, which BackButton empties
 * again.
 */
#include "world/IndexHandler.h"

#include "core/Numbers.h"
#include "world/rules/DungeonEntry.h"

namespace kinetra {
namespace {

const EnemyList& enemiesOf(const Catalogue& catalogue, Rank rank)
{
    return catalogue.enemyLists[rankLetters(rank) + "RankEnemies"];
}

Row rowOf(const Enemy& enemy, bool revealed)
{
    const QString numbers = QString("\nDamage : %1\nHealth : %2\nSpeed : %3")
                                .arg(enemy.EnemyDamage)
                                .arg(enemy.EnemyHealth)
                                .arg(enemy.EnemySpeed);
    // The name and description of a hidden enemy never reach the row, but its icon and colour do.
    return {{"enemyName", revealed ? enemy.EnemyName : "????????"},
            {"enemyDescription", revealed ? enemy.EnemyDescription + numbers : "???????"},
            {"enemyIcon", enemy.image},
            {"enemyColour", enemy.colour},
            {"revealed", revealed}};
}

} // namespace

void IndexHandler::ViewEnemies(const QString& text)
{
    const auto rank = parseRank(text);
    if (!rank)
        return;
    QList<Row> rows;
    for (const Enemy* enemy : enemiesOf(m_catalogue, *rank))
        rows << rowOf(*enemy, rows.size() < revealedEnemies(record(), *rank));
    viewList.show(rows);
    openRank = text;
}

void IndexHandler::start()
{
    ranks.show(allRanks, [this](Rank rank) {
        // The last enemy of a rank's list counts as its boss, so the order of the list matters and
        // it must not be empty.
        const Enemy& boss = *enemiesOf(m_catalogue, rank).back();
        const int known = revealedEnemies(record(), rank);
        return Row{{"rank", rankText(rank)},
                   {"known", outOf(known, enemiesPerRank)},
                   {"bossIcon", boss.image},
                   {"bossColour", boss.colour},
                   {"revealed", known == enemiesPerRank}};
    });
}

} // namespace kinetra
