#pragma once

#include "core/Result.h"
#include "record/LevelData.h"
#include "record/Rank.h"

#include <QDateTime>

namespace kinetra {

inline constexpr int eventPrice = 100;
inline constexpr int enemiesPerRank = 6;

/// The level from which the rank's dungeons are open.
int openingLevel(Rank rank);

bool isRankOpen(const LevelData& record, Rank rank);

/// How many ranks are open at that level, from 0 to 8.
int ranksOpenAt(int level);

/// The level that "EX-Rank" or "Ω-Rank" asks for.
int trialLevel(const QString& trial);

bool isTrialOpen(const LevelData& record, const QString& trial);

/// Opens the three specials again if today is another weekday than when they last were.
void refillSpecials(LevelData& record, QDate today);

enum class EntryRefusal { NoEnergy, TooFewCoins, LevelTooLow, EnteredToday };

/// Whether the hero has the energy and the coins for an entry at that price.
bool canAffordEntry(const LevelData& record, int price);

/// Pays for `DungeonChosen` and counts the entry. Where `key` names a rank, the entry asks for that rank's
/// level and reveals its enemies in the index. A special can be entered once a day.
Result<Done, EntryRefusal> enterDungeon(LevelData& record, const QString& key, int price,
                                        const QDateTime& now);

/// Chooses the elite trial and enters it.
Result<Done, EntryRefusal> enterTrial(LevelData& record, const QString& trial, const QDateTime& now);

/// How many of the rank's enemies, from the first on, the player's entries have revealed in the index.
int revealedEnemies(const LevelData& record, Rank rank);

} // namespace kinetra
