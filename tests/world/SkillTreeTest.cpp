/*
 * Checks the shipped skill nodes, the rules for buying them and the screen that shows them.
 * buySkill changes a LevelData or gives a reason for refusing; reapplyStaminaNodes works out the
 * mana again from the saved levels. The card test doesn't repeat the bonuses: effectOf buys a
 * node, compares the record before and after, and for a special skill uses it in a staged fight. A
 * changed number in the content therefore has to be changed in the card's text as well.
 */
#include "world/SkillTree.h"
#include "catalogue/Catalogue.h"
#include "fight/rules/Skills.h"
#include "support/SceneFixture.h"

#include <cmath>

namespace kinetra {
namespace {

const SkillNode& node(int id)
{
    // The ID serves as the index, so this relies on the nodes being stored in the order of their
    // IDs.
    return shippedSkillNodes()[id];
}

TEST(SkillNodes, TheWholeTreeComesToItsBonusesAndSkills)
{
    LevelData record;
    record.SkillPoints = 100;
    record.DodgeChanceBonus = 0;
    record.maxMana = 500;
    // One pass is enough because a parent comes earlier in the list than its children. Each node
    // is bought until it is refused, and 69 of the 100 points are spent.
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

    // The mana is set back to its start so that the saved levels alone rebuild it. Node 17's huge
    // level must count as its cap, which gives the same 3293 as buying did.
    record.maxMana = 500;
    record.SkillLevels[17] = 2'000'000'000;
    reapplyStaminaNodes(record, shippedSkillNodes());
    EXPECT_EQ(record.maxMana, 3293) << "Levels beyond the cap count for nothing.";
}

/// What a node's card must say, found from what buying it does, and from what its skill does in a fight.
QString effectOf(const SkillNode& node)
{
    LevelData before;
    before.maxMana = 1000;
    // Every other node gets a level, so the parent is owned and the node isn't hidden. Its own
    // level of 0 makes this a first purchase.
    before.SkillLevels.fill(1);
    before.SkillLevels[node.id] = 0;
    before.SkillPoints = 10;
    LevelData after = before;
    EXPECT_TRUE(buySkill(after, node));
    // Shares are rounded, not cut, because a float difference can fall just short of the whole
    // percent.
    const auto percent = [](float share) { return QString("%1%").arg(std::lround(share * 100)); };

    using Effect = SkillNode::Effect;
    switch (node.effect) {
    case Effect::None: return {};
    case Effect::StrengthBonus: return '+' + percent(after.StrengthBonus - before.StrengthBonus);
    case Effect::SpeedBonus: return '+' + percent(after.SpeedBonus - before.SpeedBonus);
    case Effect::DodgeChanceBonus: return '+' + percent(after.DodgeChanceBonus - before.DodgeChanceBonus);
    case Effect::SummonChanceBonus: return '+' + percent(after.SummonChanceBonus - before.SummonChanceBonus);
    // This value is a factor that shrinks, so the saving is found from the ratio; the bonuses
    // above grow by addition and need a difference.
    case Effect::StaminaReduction: return '-' + percent(1 - after.StaminaReduction / before.StaminaReduction);
    case Effect::maxMana: return '+' + percent(static_cast<float>(after.maxMana) / 1000 - 1);
    case Effect::SpecialAttackIds: break;
    }

    Encounter encounter;
    // Damage of 100 makes the result easy to read: a doubled attack leaves 99,800 of the 100,000
    // health.
    encounter.player.damage = 100;
    encounter.EnemyCurrentHealth = 100'000;
    SkillEffects effects;
    // Set after the purchase, so that whatever is above 100 afterwards comes from the skill's
    // healing.
    after.currentHealth = 100;
    const SkillUse use =
        applySkill(*shippedCatalogue().skills.find(*node.specialSkill()), encounter, effects, after);
    switch (use.type) {
    case AttackType::Attack: return encounter.EnemyCurrentHealth == 99'800 ? "Double Damage" : "Attack";
    case AttackType::Heal: return QString("Heal %1 Health").arg(after.currentHealth - 100);
    case AttackType::DoubleAttack: return "Enemy Doesnt Get A Chance To Attack";
    case AttackType::Dodge: return "Dodge";
    case AttackType::DamageBuff: return "Damage +" + percent(*effects.DamageBuff - 1);
    case AttackType::DefenceBuff: return "Defence +" + percent(1 - *effects.DefenceBuff);
    case AttackType::CriticalHit: return "Critical Hit";
    }
    return {};
}

TEST(SkillNodes, EachCardSaysWhatTheNodeDoes)
{
    for (const SkillNode& each : shippedSkillNodes())
        EXPECT_TRUE(each.description.contains(effectOf(each), Qt::CaseInsensitive))
            << qPrintable(each.description) << " does " << qPrintable(effectOf(each));
}

TEST(SkillNodes, ARefusalChangesNothing)
{
    LevelData record;
    EXPECT_TRUE(buySkill(record, node(1)).refusedFor(SkillRefusal::Hidden));
    EXPECT_TRUE(buySkill(record, node(0)));
    // The copy is taken after the root is bought, so it is the two refusals below that must leave
    // the record alone.
    const LevelData before = record;
    EXPECT_TRUE(buySkill(record, node(0)).refusedFor(SkillRefusal::AtCap));
    EXPECT_TRUE(buySkill(record, node(1)).refusedFor(SkillRefusal::TooFewPoints));
    EXPECT_TRUE(record == before);
}

TEST(SkillNodes, AMistakeInTheContentIsNamed)
{
    ContentFiles files = shippedContent();
    // Entry 22 now names a parent that comes after it, which would break the order that the buying
    // pass above depends on.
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
    // The levels are cleared behind the screen's back while node 3 is selected. The update has to
    // notice this and return the selection to the root, shown as 0 of 1.
    record.SkillLevels = {};
    tree.UpdateAllSkillUI();
    EXPECT_EQ(tree.selected->value("titleText").toString(), "0/1\nBeguin Skill Tree");
}

} // namespace
} // namespace kinetra
