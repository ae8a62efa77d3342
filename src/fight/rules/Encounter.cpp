#include "fight/rules/Encounter.h"

#include "core/Numbers.h"

namespace kinetra {
namespace {

Rank rankOf(const Enemy& enemy)
{
    return parseRank(enemy.Rank).value_or(Rank::E);
}

} // namespace

int Encounter::enemyDodgeChance() const
{
    return player.speed == 0 ? 0 : product(EnemySpeed / player.speed, 10);
}

Encounter PrepareEnemyAndPlayer(const Enemy& enemy, float corruption, const LevelData& record)
{
    const auto scaled = [corruption](int value) { return truncated(corruption * asFloat(value)); };
    const int odds = 3 + static_cast<int>(indexOf(rankOf(enemy)));
    const DerivedStats player = fightStats(record);
    return {
        .enemy = &enemy,
        .enemyHealth = scaled(enemy.EnemyHealth),
        .EnemyCurrentHealth = scaled(enemy.EnemyHealth),
        .EnemySpeed = scaled(enemy.EnemySpeed),
        .enemyDamage = scaled(enemy.EnemyDamage),
        .chanceOfDrop = corruption > 1 ? truncated(odds * 1.5) : odds,
        .player = player,
        .setDamage = asFloat(player.damage),
    };
}

std::optional<MaterialDrop> dropMaterial(const Encounter& encounter, LevelData& record, Random& random)
{
    if (random.between(1, encounter.chanceOfDrop) != encounter.chanceOfDrop)
        return {};
    const MaterialDrop drop{rankOf(*encounter.enemy), random.between(1, 5)};
    addTo(material(record, drop.rank), drop.amount);
    return drop;
}

void revive(LevelData& record)
{
    record.currentHealth = record.maxHealth / 2;
    record.currentMana = record.maxMana / 2;
}

} // namespace kinetra
