/*
 * Loads the skill tree, checks it, and changes a hero's record as nodes are bought, forgotten or
 * applied again. A node's id is its index both in the loaded list and in `record.SkillLevels`, so
 * the checks at loading are what lets the other functions use it as an index. Buying writes an
 * effect straight into the record's bonuses, which therefore carry the sum of past purchases. A
 * maximum stamina that is set anew has lost its share and needs the nodes applied again.
 */
#include "world/rules/SkillNodes.h"

#include "core/Numbers.h"

namespace kinetra {
namespace {

using Effect = SkillNode::Effect;

constexpr int nodeCount = std::tuple_size_v<SkillLevelArray>;

// Drops the fraction after each level, so two levels of 1.1 turn 105 into 115 and then 126, where
// 1.21 at once would give 127.
void growStamina(LevelData& record, const SkillNode& node)
{
    record.maxMana = truncated(asFloat(record.maxMana) * node.amount);
}

void applyEffect(LevelData& record, const SkillNode& node)
{
    switch (node.effect) {
    case Effect::None: break;
    case Effect::StrengthBonus: record.StrengthBonus += node.amount; break;
    // A factor, unlike the bonuses around it: two purchases of 0.9 leave 0.81.
    case Effect::StaminaReduction: record.StaminaReduction *= node.amount; break;
    case Effect::DodgeChanceBonus: record.DodgeChanceBonus += node.amount; break;
    case Effect::SpeedBonus: record.SpeedBonus += node.amount; break;
    case Effect::SummonChanceBonus: record.SummonChanceBonus += node.amount; break;
    case Effect::maxMana:
        growStamina(record, node);
        // The refill has to follow the growth, or it would stop at the old maximum.
        record.currentMana = record.maxMana;
        break;
    case Effect::SpecialAttackIds: record.SpecialAttackIds << truncated(node.amount); break;
    }
}

} // namespace

std::optional<int> SkillNode::specialSkill() const
{
    return effect == Effect::SpecialAttackIds ? std::optional(truncated(amount)) : std::nullopt;
}

bool readValue(const JsonValue& json, Effect& effect)
{
    static const QHash<QString, Effect> effects{{"None", Effect::None},
                                                {"StrengthBonus", Effect::StrengthBonus},
                                                {"StaminaReduction", Effect::StaminaReduction},
                                                {"DodgeChanceBonus", Effect::DodgeChanceBonus},
                                                {"SpeedBonus", Effect::SpeedBonus},
                                                {"SummonChanceBonus", Effect::SummonChanceBonus},
                                                {"maxMana", Effect::maxMana},
                                                {"SpecialAttackIds", Effect::SpecialAttackIds}};
    QString name;
    json.get(name);
    // An unknown name yields None as well; only the false returned below tells it from a real
    // "None".
    effect = effects.value(name);
    return effects.contains(name);
}

Result<SkillNodes, ContentMistake> loadSkillNodes(const ContentFiles& files, const Catalogue& catalogue)
{
    ContentReader reader(files);
    int position = 0;
    auto nodes = reader.records<SkillNode>("skill-tree.json", [&](const SkillNode& node) {
        reader.require(node.id == position, "the id must be %1", position);
        // With parents always earlier, no chain of them can form a loop, and node 0 can only be a
        // root.
        reader.require(node.parent >= SkillNode::noParent && node.parent < node.id,
                       "the parent must be an earlier node, or -1");
        reader.require(node.cap > 0 && node.price > 0, "the cap and the price must be above 0");
        if (const auto skill = node.specialSkill())
            reader.require(catalogue.skills.find(*skill), "there is no skill %1", *skill);
        ++position;
    });
    // Each id equals its position, so a matching count means that every id fits the array of
    // levels.
    reader.require(position == nodeCount, "a save holds the levels of exactly %1 nodes", nodeCount);
    if (reader.mistake())
        return *reader.mistake();
    return nodes;
}

const SkillNodes& shippedSkillNodes()
{
    static const SkillNodes nodes = shipped(loadSkillNodes(shippedContent(), shippedCatalogue()));
    return nodes;
}

bool isRevealed(const LevelData& record, const SkillNode& node)
{
    // The test for a root comes first, since -1 must not be used as an index.
    return node.parent == SkillNode::noParent || record.SkillLevels[node.parent] > 0;
}

Result<Done, SkillRefusal> canBuy(const LevelData& record, const SkillNode& node)
{
    // The order decides which refusal is told when several apply: a hidden node never reveals that
    // it is also too dear.
    if (!isRevealed(record, node))
        return SkillRefusal::Hidden;
    if (record.SkillLevels[node.id] >= node.cap)
        return SkillRefusal::AtCap;
    if (record.SkillPoints < node.price)
        return SkillRefusal::TooFewPoints;
    return Done{};
}

Result<Done, SkillRefusal> buySkill(LevelData& record, const SkillNode& node)
{
    // All checks come before the first change, so a refusal leaves the record as it was.
    const auto allowed = canBuy(record, node);
    if (allowed) {
        record.SkillPoints -= node.price;
        ++record.SkillLevels[node.id];
        applyEffect(record, node);
    }
    return allowed;
}

void resetSkillTree(LevelData& record)
{
    record.SkillLevels = {};
    // Level 12 gives 12 / 5 + 1 = 3 points.
    record.SkillPoints = record.Level / 5 + 1;
    record.SpecialAttackIds.clear();
    // These start from 1 and the next three from 0. Neither `maxMana` nor `currentMana` is touched
    // here.
    record.StrengthBonus = record.StaminaReduction = record.CriticalHitBonus = record.SpeedBonus = 1;
    record.IntelligenceBonus = record.DodgeChanceBonus = record.SummonChanceBonus = 0;
}

void reapplyStaminaNodes(LevelData& record, const SkillNodes& nodes)
{
    for (const SkillNode& node : nodes) {
        if (node.effect != Effect::maxMana)
            continue;
        // Goes level by level to repeat the rounding of single purchases, and ignores levels above
        // the cap.
        for (int level = std::min(record.SkillLevels[node.id], node.cap); level > 0; --level)
            growStamina(record, node);
    }
}

} // namespace kinetra
