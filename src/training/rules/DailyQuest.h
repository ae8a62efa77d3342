#pragma once

#include "core/Result.h"
#include "training/rules/Plan.h"

#include <QDate>

namespace kinetra {

/// Brings the day's flags up to date: a new day, a penalty day after one missed, the failure countdown after
/// more, and whether it is a rest day.
void startDay(LevelData& record, QDate today);

/// A workout may run past one midnight. After that, the quest of `questDay` can no longer be ended.
bool isQuestInTime(QDate questDay, QDate today);

/// What one slot asks for today.
struct Task {
    /// Empty when the slot has no exercise.
    QString name;
    int count = 0;
    int target = 0;
    /// What a tap adds.
    int step = 0;

    bool isDone() const { return count >= target; }
};

Task taskOf(const LevelData& record, int slot);

/// One tap on the slot's counter, which never passes its target.
void logSet(LevelData& record, int slot);

/// What finishing today pays, before the rebirth bonus.
int questExperience(const LevelData& record);

enum class QuestRefusal { AlreadyDone, NoPlan, TargetsNotReached };

struct QuestReward {
    /// Before the rebirth bonus.
    int experience = 0;
    bool chest = false;
};

/// Ends the day, pays it, raises the streak, adds a golden chest if there is room, and prices tomorrow.
Result<QuestReward, QuestRefusal> finishQuest(LevelData& record, QDate today);

/// Ends the day whatever the counts, for a share of its experience. The streak rises, but there is no chest.
Result<QuestReward, QuestRefusal> skipQuest(LevelData& record, QDate today);

/// What the reward panel names for a skipped day.
int shownSkipExperience(const LevelData& record);

/// An advert's reward: the experience of the day that has just ended, once more.
void doubleQuestReward(LevelData& record, int experience);

/// This many adverts save the hero from the failure penalty, as the rescue item does.
inline constexpr int rescueAdverts = 3;

bool needsRescueAdvert(const LevelData& record);
void countRescueAdvert(LevelData& record);

// The two ways to end the failure countdown. Today's quest stays open and the streak stays lost. Each is
// false, and nothing changes, when no countdown runs or the player lacks what it takes.

bool rescueByAdverts(LevelData& record, QDate today);
bool rescueByItem(LevelData& record, QDate today);

} // namespace kinetra
