/*
 * Checks rebirth against the shipped tiers: catchUpTiers raises the count of an existing hero,
 * while beReborn trades a level for the next tier and a fresh start. Rebirths is the index of the
 * tier to take next, so tiers[0] leads from 0 to 1 and a count of 20 has no tier left.
 */
#include "training/rules/Rebirth.h"

#include "catalogue/Catalogue.h"
#include "support/Testing.h"

namespace kinetra {
namespace {

struct Rebirth : testing::Test {
    const std::vector<RebirthTier>& tiers = shippedCatalogue().rebirthTiers;
    LevelData record;
};

TEST_F(Rebirth, CatchingUpStopsAtTheHighestTierMet)
{
    // Meeting tiers[3] sets the count to 3, not 4, so that tier is still to be taken through
    // beReborn. For the same reason level 9999 stops at 19. A higher count is never lowered here,
    // and a negative one becomes 0.
    for (const auto& [before, level, after] : {std::array{0, tiers[3].level - 1, 2},
                                               {0, tiers[3].level, 3},
                                               {5, 1, 5},
                                               {0, 9999, 19},
                                               {20, 9999, 20},
                                               {-7, 1, 0}}) {
        record.Rebirths = before;
        record.Level = level;
        catchUpTiers(record, tiers);
        EXPECT_EQ(record.Rebirths, after) << before << " at level " << level;
    }
}

TEST_F(Rebirth, ResetsTheHeroAndKeepsTheRest)
{
    record.Level = tiers[0].level;
    record.Strength = 15;
    record.SkillLevels[2] = 3;
    record.StrengthBonus = 1.5F;
    record.Streak = 40;
    ASSERT_TRUE(beReborn(record, tiers));

    // Starting from a new record and comparing it whole also catches a field that beReborn changes
    // without being listed here. The skill levels go, but the bonus stays.
    LevelData expected;
    expected.maxMana = expected.currentMana = 400;
    expected.StrengthBonus = 1.5F;
    expected.Streak = 40;
    expected.Rebirths = 1;
    expected.PlayerRace = tiers[0].race;
    expected.RebirthXpBonus = 0.1F;
    EXPECT_TRUE(record == expected);
}

TEST_F(Rebirth, IsRefusedBelowTheLevelAndAfterTheLastTier)
{
    record.Rebirths = 19;
    record.Level = tiers[19].level - 1;
    const LevelData before = record;
    EXPECT_TRUE(beReborn(record, tiers).refusedFor(RebirthRefusal::LevelTooLow));
    EXPECT_TRUE(record == before);

    ++record.Level;
    EXPECT_TRUE(beReborn(record, tiers));
    // The rebirth has just reset the level, so it is raised again to make the missing tier the one
    // reason left for a refusal.
    record.Level = 9999;
    EXPECT_TRUE(beReborn(record, tiers).refusedFor(RebirthRefusal::NoTierLeft));
}

} // namespace
} // namespace kinetra
