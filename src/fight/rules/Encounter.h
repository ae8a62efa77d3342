#pragma once

#include "catalogue/Enemy.h"
#include "core/Random.h"
#include "record/Rank.h"
#include "training/rules/DerivedStats.h"

namespace kinetra {

/// The numbers of both sides in the fight with one enemy. What the bag adds to them ends with that enemy.
struct Encounter {
    const Enemy* enemy = nullptr;
    int enemyHealth = 0;
    int EnemyCurrentHealth = 0;
    int EnemySpeed = 0;
    int enemyDamage = 0;
    /// The enemy leaves material one time in this many.
    int chanceOfDrop = 1;

    DerivedStats player;
    /// What a set deals. Unlike the hero's damage, it keeps the fraction that a buff gives it.
    float setDamage = 0;

    bool isEnemyDown() const { return EnemyCurrentHealth < 1; }
    /// In percent.
    int enemyDodgeChance() const;
};

/// `corruption` is 1 in a run that is not corrupt.
Encounter PrepareEnemyAndPlayer(const Enemy& enemy, float corruption, const LevelData& record);

struct MaterialDrop {
    Rank rank;
    int amount;
};

/// Rolls for the fallen enemy's material, and adds it to the record.
std::optional<MaterialDrop> dropMaterial(const Encounter& encounter, LevelData& record, Random& random);

/// An advert's reward: half of the hero's health and half of the mana.
void revive(LevelData& record);

} // namespace kinetra
