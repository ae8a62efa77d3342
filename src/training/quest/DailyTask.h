#pragma once

#include "shell/Controller.h"

namespace kinetra {

class StatusManager;

/// The daily quest of the home screen: the day's cycle, the tap counters, finishing and skipping.
class DailyTask : public Controller {
    KINETRA_COMPONENT
    KINETRA_ROWS(tasks)
    KINETRA_SHOWN(bool, done)
    /// The quest shown is of an earlier day, since the screen has stood open overnight.
    KINETRA_SHOWN(bool, newDay)
    KINETRA_SHOWN(bool, restDay)
    KINETRA_SHOWN(bool, penaltyDay)
    /// Yesterday was missed, and missing today too would start the failure countdown.
    KINETRA_SHOWN(bool, lastChance)
    KINETRA_SHOWN(bool, planned)
    /// The player has never finished or skipped a quest.
    KINETRA_SHOWN(bool, firstQuest)
    /// The dungeons are open today, and the player has never entered one.
    KINETRA_SHOWN(bool, firstDungeon)
    /// The slot that the player is working on, or -1 once every target is reached.
    KINETRA_SHOWN(int, activeSlot)
    KINETRA_SHOWN(int, streak)
    KINETRA_SHOWN(QString, XPReward)
    KINETRA_SHOWN(QString, StreakMultiplier)
    KINETRA_SHOWN(QString, XPRewardFinished)
    KINETRA_SHOWN(QString, RewardFinishedText)
    KINETRA_SHOWN(bool, chestEarned)

    KINETRA_SHOWN(bool, DailyTasks)
    KINETRA_SHOWN(bool, Disclaimer)
    KINETRA_SHOWN(bool, RewardsPanel)
    KINETRA_CUE(AlreadyFinished)
    KINETRA_CUE(FinishFirstPopUp)
    KINETRA_CUE(planMissing)
    KINETRA_CUE(Missed1Day)

public:
    DailyTask(const Shell& shell, StatusManager& status);

    Q_INVOKABLE void OpenDailyTasks();
    Q_INVOKABLE void CloseDailyTasks() { DailyTasks = false; }

    /// The counters of the four slots, whatever their exercises.
    Q_INVOKABLE void AddPushup() { count(0); }
    Q_INVOKABLE void AddSitUp() { count(1); }
    Q_INVOKABLE void AddSquat() { count(2); }
    Q_INVOKABLE void AddRun() { count(3); }

    Q_INVOKABLE void Finish();
    Q_INVOKABLE void OpenDisclaimer() { Disclaimer = true; }
    Q_INVOKABLE void CloseDisclaimer() { Disclaimer = false; }
    Q_INVOKABLE void SkipDailyChallenge();
    Q_INVOKABLE void CloseRewardPanel();

    /// Redraws from the record.
    void UpdateDaily();

    /// What the day paid on this visit of the screen, before the rebirth bonus.
    int experiencePaid() const { return m_experiencePaid; }
    /// Doubles the amount on the reward panel.
    void showDoubled();

Q_SIGNALS:
    /// The day was finished, not skipped. It may have earned a golden chest.
    void finished();

protected:
    void start() override;
    void startAgain() override { start(); }
    void frame() override;

private:
    void count(int slot);
    void showExperience(int amount);
    void showReward(int experience, const QString& chestType);

    StatusManager& m_status;
    /// The day whose quest is shown.
    QDate m_day;
    int m_experiencePaid = 0;
    int m_experienceShown = 0;
};

} // namespace kinetra
