#include "world/SkillTree.h"
#include "support/SceneFixture.h"

namespace kinetra {
namespace {

const SkillNode& node(int id)
{
    return shippedSkillNodes()[id];
}

TEST(SkillNodes, TheWholeTreeComesToItsBonusesAndSkills)
{
    LevelData record;
    record.SkillPoints = 100;
    record.DodgeChanceBonus = 0;
    record.maxMana = 500;
    for (const SkillNode& each : shippedSkillNodes()) {
        while (buySkill(record, each)) {
        }
        if (each.id == 9) {
            EXPECT_EQ(record.maxMana, 1687);
        }
    }
    EXPECT_EQ(record.SkillPoints, 31);
    EXPECT_FLOAT_EQ(record.StrengthBonus, 2);
    EXPECT_FLOAT_EQ(record.SpeedBonus, 2);
    EXPECT_FLOAT_EQ(record.StaminaReduction, 0.8F);
    EXPECT_FLOAT_EQ(record.DodgeChanceBonus, 0.55F);
    EXPECT_FLOAT_EQ(record.SummonChanceBonus, 0.2F);
    EXPECT_EQ(record.SpecialAttackIds, QList({0, 9, 11, 1, 2, 8, 7, 4, 5, 3, 6, 10}));
    EXPECT_EQ(record.maxMana, 3293);
    EXPECT_EQ(record.currentMana, 3293);

    record.maxMana = 500;
    record.SkillLevels[17] = 2'000'000'000;
    reapplyStaminaNodes(record, shippedSkillNodes());
    EXPECT_EQ(record.maxMana, 3293) << "Levels beyond the cap count for nothing.";
}

TEST(SkillNodes, ARefusalChangesNothing)
{
    LevelData record;
    EXPECT_TRUE(buySkill(record, node(1)).refusedFor(SkillRefusal::Hidden));
    EXPECT_TRUE(buySkill(record, node(0)));
    const LevelData before = record;
    EXPECT_TRUE(buySkill(record, node(0)).refusedFor(SkillRefusal::AtCap));
    EXPECT_TRUE(buySkill(record, node(1)).refusedFor(SkillRefusal::TooFewPoints));
    EXPECT_TRUE(record == before);
}

TEST(SkillNodes, AMistakeInTheContentIsNamed)
{
    ContentFiles files = shippedContent();
    files["skill-tree.json"].replace("\"parent\": 15", "\"parent\": 23");
    const auto nodes = loadSkillNodes(files, shippedCatalogue());
    ASSERT_FALSE(nodes);
    EXPECT_EQ(nodes.error().message(),
              "skill-tree.json, entry 22: the parent must be an earlier node, or -1");
}

using SkillTreeScreen = SceneFixture;

TEST_F(SkillTreeScreen, AResetReturnsToTheRoot)
{
    auto& tree = add<SkillTree>(shippedSkillNodes());
    scene.start();
    tree.Buy();
    tree.Select(3);
    record.SkillLevels = {};
    tree.UpdateAllSkillUI();
    EXPECT_EQ(tree.selected->value("titleText").toString(), "0/1\nBeguin Skill Tree");
}

} // namespace
} // namespace kinetra
