#pragma once

#include "fight/rules/Dungeon.h"
#include "record/LevelData.h"

namespace kinetra {

/// What the enemies beaten so far are worth. None of it is the player's until the run is won.
struct Spoils {
    int CurrentXPReward = 0;
    int CurrentCoinsReward = 0;
    int CurrentGemsReward = 0;
    QList<int> RewardEquipment;
    QList<int> RewardItems;

    /// Adds the enemy's rewards and draws its piece of loot.
    void collect(const Enemy& enemy, bool isLast, const Dungeon& dungeon, const Catalogue& catalogue,
                 Random& random);
};

/// The sums with the title's bonus. The player gets them without their fractions.
struct Payout {
    float experience = 0;
    float coins = 0;
    float gems = 0;
};

/// Hands over the coins, the gems and the loot. The experience is left to the caller.
Payout payOut(const Spoils& spoils, LevelData& record);

/// Counts the won run, and gives the energy that a title may grant for it.
void countVictory(LevelData& record);

/// In percent, and not limited to 100.
float captureChance(const LevelData& record, float difficulty);

/// Rolls for the capture, and on success makes the enemy a summon.
bool tryCapture(const Enemy& enemy, float chance, LevelData& record, Random& random);

} // namespace kinetra
