#pragma once

#include "world/rules/OnlineEvent.h"

namespace kinetra {

inline constexpr int eventSets = 9;

/// The damage of a set of that many repetitions.
int eventDamage(const LevelData& record, int reps);

/// The seconds that a set of that many repetitions adds to its rest.
int restBonus(int reps);

/// What the enemy's answer to a set takes from the hero.
int eventHit(const LevelData& record, const Enemy& enemy);

void takeEventHit(LevelData& record, int hit);
bool hasFallen(const LevelData& record);

/// A hero who has fallen leaves the realm with one point of health.
void riseFromFall(LevelData& record);

/// "E" to "SSS".
QString eventGrade(int score);

/// What a visit has earned so far.
struct EventTotals {
    int OverallScore = 0; ///< The repetitions.
    int EnemiesKilled = 0;
    int OverallCoins = 0;
    int OverallGems = 0;
    int OverallXP = 0;

    int performanceScore() const;
    int killScore() const;
    int score() const;
};

/// Hands over the coins, the gems and the experience of a visit that has ended.
void payVisit(const EventTotals& totals, LevelData& record);

/// The share of a set's damage that one enemy took.
struct EventBlow {
    const Enemy* enemy = nullptr;
    int healthBefore = 0;
    int healthAfter = 0;
};

/// The enemies of one visit to the realm, who come round without end.
class EventRun {
public:
    /// A strong hero fells thousands in one set, and only this many blows are worth showing.
    static constexpr std::size_t mostBlowsTold = 20;

    /// The event must be playable.
    EventRun(const OnlineEvent& event, const Catalogue& catalogue, Random& random);

    /// The exercise of a set, counted from 1.
    QString exercise(int set) const;

    const Enemy& enemy() const { return *m_enemies[m_current]; }
    int enemyHealth() const { return m_health; }
    const EventTotals& totals() const { return m_totals; }

    /// Counts a set and deals all its damage, what is left of a kill going to the next enemy. Returns the
    /// first blows.
    std::vector<EventBlow> strike(int reps, int damage, Random& random);

private:
    void killEnemy(Random& random);

    OnlineEvent m_event;
    EnemyList m_enemies;
    int m_current = 0;
    int m_health = 0;
    EventTotals m_totals;
};

} // namespace kinetra
