/*
 * Holds the rules of a visit to the event realm: damage, rest, the enemy's answer, grades and pay.
 * An EventRun picks its enemies when it is made, and strike then spends a set's damage on them one
 * after another. Kills add to EventTotals, and nothing reaches the record until payVisit hands the
 * totals over.
 */
#include "world/rules/EventRun.h"

#include "core/Numbers.h"
#include "record/Rank.h"
#include "training/rules/DerivedStats.h"
#include "training/rules/Experience.h"

namespace kinetra {
namespace {

constexpr int setsPerExercise = 3;
constexpr std::size_t raidSize = 4;

// The scores from which the grades above E are given.
constexpr std::array gradeScores{2500, 5000, 10000, 20000, 40000, 80000, 160000};

/// Different enemies, and fewer than a full raid if the table holds no more.
EnemyList drawRaid(WeightedRandomEnemy table, Random& random)
{
    // The table is a copy, so taking enemies out of it prevents repeats here and leaves the
    // catalogue's own table alone.
    EnemyList raid;
    while (raid.size() < raidSize && table.Count() > 0)
        raid.push_back(table.take(random));
    return raid;
}

} // namespace

int eventDamage(const LevelData& record, int reps)
{
    // Every full ten repetitions add one more base damage: 25 give 25 / 10 + 1 = 3 times the base.
    return product(reps / 10 + 1, baseStats(record).damage);
}

int restBonus(int reps)
{
    // Rounds down to whole steps of 30: 75 repetitions give 60 seconds, and 29 give none.
    return reps - reps % 30;
}

int eventHit(const LevelData& record, const Enemy& enemy)
{
    // A defence above 100 % stops the blow, but does not heal.
    return std::max(truncated((1 - record.DefenceEquipmentBonus) * asFloat(enemy.EnemyDamage)), 0);
}

void takeEventHit(LevelData& record, int hit)
{
    addTo(record.currentHealth, -hit);
}

bool hasFallen(const LevelData& record)
{
    return record.currentHealth <= 0;
}

void riseFromFall(LevelData& record)
{
    record.currentHealth = 1;
}

QString eventGrade(int score)
{
    // The number of thresholds reached is the rank's index: 2499 gives E, 2500 the next grade, and
    // 160000 the last.
    return rankLetters(allRanks[std::ranges::upper_bound(gradeScores, score) - gradeScores.begin()]);
}

int EventTotals::performanceScore() const
{
    return product(OverallScore, 10);
}

int EventTotals::killScore() const
{
    return product(EnemiesKilled, 5);
}

int EventTotals::score() const
{
    // Each part may already be near the limit of an int, so they are summed in 64 bits before
    // being cut to fit.
    return saturated(std::int64_t{performanceScore()} + killScore());
}

void payVisit(const EventTotals& totals, LevelData& record)
{
    addTo(record.Money, totals.OverallCoins);
    addTo(record.Gems, totals.OverallGems);
    grantExperience(record, totals.OverallXP);
}

// The members' order matters: enemy() reads m_enemies and m_current, so both must be set before
// m_health.
EventRun::EventRun(const OnlineEvent& event, const Catalogue& catalogue, Random& random)
    : m_event(event),
      m_enemies(event.isBoss ? catalogue.enemyLists[event.theme->bossList]
                             : drawRaid(catalogue.enemyTables[event.theme->raidTable], random)),
      m_health(enemy().EnemyHealth)
{
}

QString EventRun::exercise(int set) const
{
    // Three sets share an exercise: sets 1 to 3 give index 0, and set 4 gives (4 - 1) / 3 = 1.
    return m_event.workout->exercises[(set - 1) / setsPerExercise];
}

std::vector<EventBlow> EventRun::strike(int reps, int damage, Random& random)
{
    addTo(m_totals.OverallScore, reps);
    std::vector<EventBlow> blows;
    while (damage > 0) {
        const int dealt = std::min(damage, m_health);
        // The blow is noted before killEnemy moves on, so it names the enemy that was hit. Against
        // enemies of 100 health, 250 damage gives 100 to 0, 100 to 0 and 100 to 50. Past the
        // limit, blows go untold but still count.
        if (blows.size() < mostBlowsTold)
            blows.push_back({&enemy(), m_health, m_health - dealt});
        damage -= dealt;
        m_health -= dealt;
        if (m_health == 0)
            killEnemy(random);
    }
    return blows;
}

void EventRun::killEnemy(Random& random)
{
    // The rewards are read through enemy(), so they must be added before m_current changes.
    addTo(m_totals.EnemiesKilled, 1);
    addTo(m_totals.OverallCoins, enemy().CoinsReward);
    addTo(m_totals.OverallGems, enemy().GemsReward);
    addTo(m_totals.OverallXP, enemy().EnemyXP);

    const auto count = static_cast<int>(m_enemies.size());
    // Bosses come in the list's order and start over after the last, while a raid draws at random
    // and may bring the same enemy again.
    m_current = m_event.isBoss ? (m_current + 1) % count : random.between(0, count - 1);
    m_health = enemy().EnemyHealth;
}

} // namespace kinetra
