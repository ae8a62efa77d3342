#include "fight/rules/Spoils.h"

#include "catalogue/Possessions.h"
#include "core/Numbers.h"
#include "record/EventCounters.h"
#include "record/TitleEffect.h"

namespace kinetra {
namespace {

constexpr int summonsForTitle = 5;
constexpr int summonerTitleId = 21;
constexpr int mostEnergyFromTitle = 5;

} // namespace

void Spoils::collect(const Enemy& enemy, bool isLast, const Dungeon& dungeon, const Catalogue& catalogue,
                     Random& random)
{
    addTo(CurrentXPReward, enemy.EnemyXP);
    addTo(CurrentCoinsReward, enemy.CoinsReward);
    addTo(CurrentGemsReward, enemy.GemsReward);

    const bool isEquipment = isLast ? random.between(1, 5) == 1 : random.between(1, 3) != 1;
    if (isEquipment)
        RewardEquipment << catalogue.itemTables[dungeon.rewardTable].GetRandom(random)->id;
    else
        RewardItems << catalogue.consumableTables["ConsumablesTable"].GetRandom(random)->id;
}

Payout payOut(const Spoils& spoils, LevelData& record)
{
    const float bonus = titleEffect(record) == TitleEffect::Spoils ? record.titleMultiplyer + 1 : 1;
    const Payout payout{bonus * asFloat(spoils.CurrentXPReward), bonus * asFloat(spoils.CurrentCoinsReward),
                        bonus * asFloat(spoils.CurrentGemsReward)};
    addTo(record.Money, truncated(payout.coins));
    addTo(record.Gems, truncated(payout.gems));
    for (const int id : spoils.RewardEquipment)
        giveEquipment(record, id);
    for (const int id : spoils.RewardItems)
        giveConsumable(record, id);
    return payout;
}

void countVictory(LevelData& record)
{
    countEvent(record, EventChallengeIndex::DungeonWin);
    if (titleEffect(record) == TitleEffect::EnergyGain) {
        addTo(record.Energy, truncated(record.titleMultiplyer));
        record.Energy = std::min(record.Energy, mostEnergyFromTitle);
    }
}

float captureChance(const LevelData& record, float difficulty)
{
    const float wits = (2 * asFloat(record.Intelligence) + asFloat(record.Level)) / difficulty;
    const float chance = (record.IntelligenceEquipmentBonus + 1) *
                         ((record.SummonChanceBonus + (record.IntelligenceBonus + wits)) * 100);
    return titleEffect(record) == TitleEffect::Capture ? chance * record.titleMultiplyer : chance;
}

bool tryCapture(const Enemy& enemy, float chance, LevelData& record, Random& random)
{
    if (asFloat(random.between(1, 99)) > chance)
        return false;
    record.SummonIDs << enemy.EnemyID;
    if (record.SummonIDs.size() == summonsForTitle)
        record.TitlesIDs << summonerTitleId;
    return true;
}

} // namespace kinetra
