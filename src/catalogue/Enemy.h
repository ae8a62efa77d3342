#pragma once

#include "core/Json.h"

namespace kinetra {

/// An opponent, with its numbers before a run's corruption.
struct Enemy {
    enum class EnemyType { Basic, Boss };

    int EnemyID = 0;
    QString EnemyName;
    int EnemyHealth = 0;
    QString image; ///< The drawing in the enemy index.
    QString EnemyDescription;
    int EnemyXP = 0;
    int CoinsReward = 0;
    int GemsReward = 0;
    int EnemySpeed = 0;
    int EnemyDamage = 0;
    EnemyType enemyType = EnemyType::Basic;
    QString enemyFigure; ///< The drawing in a fight.
    QString Rank;
    int x = 0; ///< The figure's width, in percent of the room that the largest figure gets.
    int y = 0; ///< Its height, likewise.
    QString colour;

    KINETRA_FIELDS(EnemyID, EnemyName, EnemyHealth, image, EnemyDescription, EnemyXP, CoinsReward, GemsReward,
                   EnemySpeed, EnemyDamage, enemyType, enemyFigure, Rank, x, y, colour)
};

/// Reads "Basic" or "Boss".
inline bool readValue(const JsonValue& json, Enemy::EnemyType& type)
{
    QString name;
    json.get(name);
    type = name == u"Boss" ? Enemy::EnemyType::Boss : Enemy::EnemyType::Basic;
    return name == u"Boss" || name == u"Basic";
}

} // namespace kinetra
