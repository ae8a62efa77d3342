/*
 * Fills the profile screen once, when it starts, from the hero's record. The texts are not
 * refreshed afterwards, so a later change to the record shows at the next start. SetHistory builds
 * the rows of the change log from three lists that run in parallel.
 */
#include "training/hero/ProfileManager.h"

#include "core/Log.h"
#include "core/Numbers.h"

namespace kinetra {

void ProfileManager::start()
{
    SetHistory();

    const LevelData& hero = record();
    // A hero without a username is shown as Guest.
    Name = "Name: " + (hero.Username.isEmpty() ? "Guest" : hero.Username);
    Level = QString("Level: %1").arg(hero.Level);
    Rank = "Rank: " + hero.Rank;
    Title = "Title: " + hero.Title;
    Streak = QString("%1 Days In A Row").arg(hero.Streak);
    Push = QString("Total Push Exercises: %1").arg(hero.pushCount);
    Abs = QString("Total Abs Exercises: %1").arg(hero.absCount);
    Legs = QString("Total Legs Exercises: %1").arg(hero.legsCount);
    Cardio = QString("Total Cardio Exercises: %1").arg(hero.cardioCount);
    Health = QString("Player Health: %1").arg(hero.maxHealth);
    Stamina = QString("Player Stamina: %1").arg(hero.maxMana);
    EnemiesKilled = formatted(hero.totalEnemiesKilled);
    heroRank = hero.Rank;
}

void ProfileManager::SetHistory()
{
    QList<Row> rows;
    // The dates set the number of rows. Names and descriptions are read with value, which gives an
    // empty text past the end, so a shorter list leaves blanks and does not read out of range.
    for (qsizetype index = 0; index < record().ChangesDate.size(); ++index) {
        log::debug("Instantiated");
        rows << Row{{"date", record().ChangesDate[index]},
                    {"change", record().ChangesName.value(index)},
                    {"details", record().ChangesDescription.value(index)}};
    }
    LogHolder.show(rows);
}

} // namespace kinetra
