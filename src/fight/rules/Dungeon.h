#pragma once

#include "catalogue/Catalogue.h"

namespace kinetra {

inline constexpr int choiceCount = 3;

/// An exercise that a dungeon offers as an attack.
struct ExerciseChoice {
    QString name;
    int factor = 0;  ///< The repetitions at the lowest rank; 0 for a hold.
    int seconds = 0; ///< The length of a hold, whatever the rank; 0 for repetitions.

    KINETRA_FIELDS(name, factor, seconds)
};

/// What a run is made of. Its enemies are either drawn from a table or a fixed list.
struct Dungeon {
    QString name;
    int EnemyDifficultyLevel = 0; ///< Divides the chance of a capture.
    QString backdrop;
    QString enemyTable;
    int draws = 0;
    int boss = -1; ///< The place in `BossTable` of the enemy that follows the draws; -1 for none.
    QString enemyList;
    QString rewardTable;
    int RequiredStamina = 0; ///< What a set costs before the hero's Stamina counts.
    QString music;           ///< Empty for none.
    QList<ExerciseChoice> choices;

    KINETRA_FIELDS(name, EnemyDifficultyLevel, backdrop, enemyTable, draws, boss, enemyList, rewardTable,
                   RequiredStamina, music, choices)
};

using DungeonRunTable = std::vector<Dungeon>;

Result<DungeonRunTable, ContentMistake> loadDungeons(const ContentFiles& files, const Catalogue& catalogue);
const DungeonRunTable& shippedDungeons();

/// Null for an unknown name.
const Dungeon* findDungeon(const DungeonRunTable& dungeons, const QString& name);

/// The enemies of one run, in the order in which they are fought.
EnemyList drawEnemies(const Dungeon& dungeon, const Catalogue& catalogue, Random& random);

/// The repetitions, or the seconds of a hold, that the exercise asks of a hero of that rank.
int requiredCount(const ExerciseChoice& choice, const QString& heroRank);

} // namespace kinetra
